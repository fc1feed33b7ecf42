#pragma once
// An RGBA picture in memory, top row first: a frame read back from the screen, or a test fixture.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Baizora::render {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at (x, y) with y counted from the bottom row, as screen positions are.
    glm::u8vec4 pixel(int x, int y) const;
};

// Writes `image` as a PNG; the reason when it cannot, naming the file.
std::optional<std::string> writePng(const Image& image, const std::filesystem::path& file);

}  // namespace Baizora::render
