#pragma once
// A picture loaded from content/textures/<name>.png, as 8-bit RGBA rows from the top.
#include <memory>
#include <string>
#include <vector>

namespace Baizora {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace Baizora
