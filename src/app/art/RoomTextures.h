// The room around the table, darker than the table so the eye stays on the balls; both tileable.
#pragma once

#include "art/Canvas.h"

namespace Baizora::Art {

// Dark oak floor boards running along x, joints staggered; 1024 x 1024.
Canvas floorTexture();
// A warm deep-red wall covering with a faint damask stripe; 512 x 512.
Canvas wallTexture();

}  // namespace Baizora::Art
