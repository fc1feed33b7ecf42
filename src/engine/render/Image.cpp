/*
 * Looks up single pixels counted from the bottom row, and saves the picture as a PNG, giving the
 * reason when it fails.
 */
#include "engine/render/Image.h"

#include <stb_image_write.h>

namespace Baizora::render {

glm::u8vec4 Image::pixel(int x, int y) const {
    // Rows are stored top first: in a picture 10 high, y = 0 reads row 9. Both coordinates must
    // lie inside the picture.
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    const std::size_t at = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

std::optional<std::string> writePng(const Image& image, const std::filesystem::path& file) {
    if (image.width <= 0 || image.height <= 0)
        return "cannot write " + file.string() + ": the image is empty";
    if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0)
        return "cannot write " + file.string();
    return std::nullopt;
}

}  // namespace Baizora::render
