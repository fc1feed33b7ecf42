// Reads the committed pictures and sounds under content/ as the game would.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace Baizora::ContentFiles {

inline std::filesystem::path contentDir() {
    return BAIZORA_DEFAULT_CONTENT_DIR;
}

struct Picture {
    int width = 0, height = 0, fileChannels = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* at(int x, int y) const {
        return &rgba[static_cast<std::size_t>((y * width + x) * 4)];
    }
};

// The picture decoded to RGBA, or nullopt if it is missing or broken.
std::optional<Picture> loadPicture(const std::filesystem::path& file);
// The sound's length in seconds, or nullopt if it is missing or not Ogg Vorbis.
std::optional<double> oggSeconds(const std::filesystem::path& file);

}  // namespace Baizora::ContentFiles
