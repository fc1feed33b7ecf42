// The menu and HUD pictures (content/textures/GUI), in one look with the ball icons.
#pragma once

#include <string>
#include <vector>

#include "art/Canvas.h"

namespace Baizora::Art {

class Font;

struct NamedPicture {
    std::string name;  // path under content/textures, with its extension
    Canvas picture;
};

std::vector<NamedPicture> guiPictures(const Font& font);

}  // namespace Baizora::Art
