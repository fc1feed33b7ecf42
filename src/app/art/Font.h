// A TrueType font (DejaVu Sans Bold in our pictures) that renders labels into coverage masks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <stb_truetype.h>

#include "art/Coverage.h"

namespace Baizora::Art {

class Font {
public:
    // Reads the font file; nullopt (and `error` says why) if it is missing or not a font.
    static std::optional<Font> load(const std::string& path, std::string& error);

    // `label` at `height` pixels in a width x height mask, its middle at (cx, cy).
    Coverage ink(const std::string& label, float height, int width, int maskHeight, float cx, float cy) const;
    // `label` centred on a size x size mask.
    Coverage ink(const std::string& label, float height, int size) const;
    // The label's advance width at `height` pixels.
    float widthOf(const std::string& label, float height) const;

    Font(const Font& other);
    Font& operator=(const Font&) = delete;

private:
    explicit Font(std::vector<unsigned char> data);

    std::vector<unsigned char> m_data;
    stbtt_fontinfo m_info{};
};

}  // namespace Baizora::Art
