/*
 * Loads a TrueType font through stb_truetype and turns a string into a coverage mask. The bytes
 * are tried out on a throwaway font info before a Font is built, because the constructor does not
 * report a failure. Drawing first measures the whole label to find its left edge, then rasterises
 * it glyph by glyph, moving a pen by the same advances the measurement added up.
 */
#include "art/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace Baizora::Art {

Font::Font(std::vector<unsigned char> data) : m_data(std::move(data)) {
    stbtt_InitFont(&m_info, m_data.data(), stbtt_GetFontOffsetForIndex(m_data.data(), 0));
}

// stbtt_fontinfo points into the font data, so a copy must point into its own.
Font::Font(const Font& other) : Font(other.m_data) {
}

std::optional<Font> Font::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
    stbtt_fontinfo probe;
    if (data.empty() || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
        !stbtt_InitFont(&probe, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        error = "cannot read the font " + path;
        return std::nullopt;
    }
    // Declaring the copy constructor leaves Font without a move, so wrapping this temporary in the
    // optional copies the bytes and sets up the font info again for the copy.
    return Font(std::move(data));
}

float Font::widthOf(const std::string& label, float height) const {
    const float scale = stbtt_ScaleForPixelHeight(&m_info, height);
    float width = 0;
    for (char ch : label) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&m_info, ch, &adv, &lsb);
        width += static_cast<float>(adv) * scale;
    }
    return width;
}

Coverage Font::ink(const std::string& label, float height, int size) const {
    const float c = static_cast<float>(size - 1) / 2.0f;
    return ink(label, height, size, size, c, c);
}

Coverage Font::ink(const std::string& label, float height, int width, int maskHeight, float cx,
                   float cy) const {
    Coverage ink(width, maskHeight);
    const float scale = stbtt_ScaleForPixelHeight(&m_info, height);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&m_info, &ascent, &descent, &gap);
    float pen = cx - widthOf(label, height) / 2.0f;
    // The descent is negative, so this puts the middle of the ascent-to-descent span at cy. With
    // ascent 1900, descent -500 and height 48 the scale is 0.02 and the baseline lies 14 below cy,
    // which makes the span run from cy - 24 to cy + 24.
    const int baseline = static_cast<int>(cy + static_cast<float>(ascent + descent) * scale / 2.0f);
    for (char ch : label) {
        int adv = 0, lsb = 0, x0, y0, x1, y1;
        stbtt_GetCodepointHMetrics(&m_info, ch, &adv, &lsb);
        stbtt_GetCodepointBitmapBox(&m_info, ch, scale, scale, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        // A space has an empty box; one spare byte keeps the buffer pointer valid for it.
        std::vector<unsigned char> glyph(static_cast<std::size_t>(std::max(w * h, 1)));
        stbtt_MakeCodepointBitmap(&m_info, glyph.data(), w, h, w, scale, scale, ch);
        // Rounding a copy of the pen and not the pen itself keeps the error from adding up along
        // the label.
        const int ox = static_cast<int>(std::lround(pen)) + x0, oy = baseline + y0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int X = ox + x, Y = oy + y;
                if (X >= 0 && X < width && Y >= 0 && Y < maskHeight)
                    ink.at(X, Y) =
                        std::max(ink.at(X, Y), glyph[static_cast<std::size_t>(y * w + x)] / 255.0f);
            }
        pen += static_cast<float>(adv) * scale;
    }
    return ink;
}

}  // namespace Baizora::Art
