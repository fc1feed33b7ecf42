// A picture being drawn: RGBA in floats (straight alpha), row 0 at the top, written out as 8-bit PNG.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/Colour.h"

namespace Baizora::Art {

struct Rgba {
    Rgb c;
    float a;
};

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {{0, 0, 0}, 0});

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgba& at(int x, int y) { return m_px[static_cast<std::size_t>(y * m_width + x)]; }
    const Rgba& at(int x, int y) const { return m_px[static_cast<std::size_t>(y * m_width + x)]; }

    // Paints `colour` over pixel (x, y) with opacity `alpha` (source over, straight alpha).
    void blend(int x, int y, Rgb colour, float alpha);
    // Puts `other` over this picture with its top-left corner at (x, y).
    void draw(const Canvas& other, int x, int y);
    // Averages factor x factor blocks, weighting colour by alpha so edges keep their colour.
    Canvas downsampled(int factor) const;

    std::vector<unsigned char> bytes() const;
    // Writes a PNG, creating its folder; on failure returns false and says why in `error`. A picture
    // with no transparency is stored as RGB unless `keepAlpha` asks for RGBA regardless.
    bool writePng(const std::filesystem::path& file, std::string& error, bool keepAlpha = false) const;

private:
    int m_width, m_height;
    std::vector<Rgba> m_px;
};

}  // namespace Baizora::Art
