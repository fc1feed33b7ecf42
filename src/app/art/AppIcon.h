// The application icon: a glossy 8 ball on a rounded square of green cloth.
#pragma once

#include "art/Canvas.h"

namespace Baizora::Art {

class Font;

// Drawn four times larger and averaged down, so small sizes stay crisp.
Canvas appIcon(const Font& font, int size);

}  // namespace Baizora::Art
