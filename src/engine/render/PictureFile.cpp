/*
 * Loads a picture in steps that each stop with a reason: the path, the open, the header's size,
 * then the decode. Only the last allocates memory for the pixels, so the size limit must be tested
 * before it.
 */
#include "engine/render/PictureFile.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include <stb_image.h>

namespace Baizora {

std::variant<Picture, PictureError> loadPicture(const std::filesystem::path& file, int maxSide) {
    // With an error code these calls report failure by returning false instead of throwing.
    std::error_code ec;
    const bool missing = !std::filesystem::exists(file, ec);
    if (missing || !std::filesystem::is_regular_file(file, ec))
        return PictureError{
            missing, "cannot load " + file.string() + ": " + (missing ? "no such file" : "not a file")};
    // One open file for the header and the pixels, so the size checked is the size decoded.
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return PictureError{false, "cannot load " + file.string() + ": cannot open the file"};
    int w = 0, h = 0, channels = 0;
    // Reads the header only and puts the file position back, so the decode below starts at the
    // beginning.
    if (!stbi_info_from_file(in.get(), &w, &h, &channels))
        return PictureError{false, "cannot load " + file.string() + ": " + stbi_failure_reason()};
    if (w > maxSide || h > maxSide)
        return PictureError{false, file.string() + " is " + std::to_string(w) + " x " + std::to_string(h) +
                                       " pixels, more than " + std::to_string(maxSide) + " on a side"};
    // Asking for 4 channels makes stb expand grey or RGB pictures to RGBA; `channels` still
    // receives the file's own count.
    stbi_uc* pixels = stbi_load_from_file(in.get(), &w, &h, &channels, 4);
    if (!pixels) return PictureError{false, "cannot load " + file.string() + ": " + stbi_failure_reason()};
    Picture out{w, h, {}};
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return out;
}

}  // namespace Baizora
