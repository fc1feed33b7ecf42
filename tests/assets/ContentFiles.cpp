/*
 * Decodes a picture or Ogg Vorbis file with the stb libraries, frees their buffer before
 * returning, and reports failure as nullopt.
 */
#include "assets/ContentFiles.h"

#include <cstdlib>

#include <stb_image.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Baizora::ContentFiles {

std::optional<Picture> loadPicture(const std::filesystem::path& file) {
    Picture p;
    // The 4 forces RGBA output, while fileChannels still receives the file's own count, such as 3
    // for RGB.
    unsigned char* px = stbi_load(file.string().c_str(), &p.width, &p.height, &p.fileChannels, 4);
    if (!px) return std::nullopt;
    p.rgba.assign(px, px + static_cast<std::size_t>(p.width * p.height * 4));
    stbi_image_free(px);
    return p;
}

std::optional<double> oggSeconds(const std::filesystem::path& file) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_filename(file.string().c_str(), &channels, &rate, &samples);
    std::free(samples);
    if (frames <= 0 || rate <= 0) return std::nullopt;
    return static_cast<double>(frames) / rate;
}

}  // namespace Baizora::ContentFiles
