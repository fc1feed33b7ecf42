#pragma once
// Decodes a PNG picture of the content into RGBA, refusing one too large to hold before decoding
// it: a small file may claim 23000 pixels a side, and its pixels would take gigabytes.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Baizora {

// The largest side of a picture the game takes, in pixels; the renderer lowers it to the GL maximum.
inline constexpr int kMaxPictureSide = 4096;

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // rows top first, four bytes a pixel
};

struct PictureError {
    bool missing = false;  // no file there at all
    std::string what;      // "cannot load FILE: reason", "FILE is 23000 x 23000 pixels, ..."
};

std::variant<Picture, PictureError> loadPicture(const std::filesystem::path& file,
                                                int maxSide = kMaxPictureSide);

}  // namespace Baizora
