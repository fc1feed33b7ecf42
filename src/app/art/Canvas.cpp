/*
 * Holds a picture as floats with straight alpha, lets layers be blended onto it, and turns it into
 * 8-bit values for a PNG. Colour is weighted by alpha when pixels are combined and divided by the
 * total afterwards, so fully transparent pixels do not tint the result.
 */
#include "art/Canvas.h"

#include <algorithm>

#include <stb_image_write.h>

namespace Baizora::Art {

Canvas::Canvas(int width, int height, Rgba fill)
    : m_width(width), m_height(height), m_px(static_cast<std::size_t>(width * height), fill) {
}

void Canvas::blend(int x, int y, Rgb colour, float alpha) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || alpha <= 0) return;
    alpha = std::min(alpha, 1.0f);
    Rgba& p = at(x, y);
    // Alpha 0.5 over a pixel of 0.5 gives 0.75, and the new colour counts for 0.5 / 0.75, two
    // thirds. The colour needs the old p.a, so p.a is written last.
    const float out = alpha + p.a * (1 - alpha);
    if (out <= 0) return;
    p.c = (colour * alpha + p.c * (p.a * (1 - alpha))) * (1.0f / out);
    p.a = out;
}

void Canvas::draw(const Canvas& other, int x, int y) {
    for (int j = 0; j < other.height(); ++j)
        for (int i = 0; i < other.width(); ++i) blend(x + i, y + j, other.at(i, j).c, other.at(i, j).a);
}

Canvas Canvas::downsampled(int factor) const {
    // Integer division drops a remainder: 10 columns at factor 4 give 2, and the last two are not
    // read.
    Canvas out(m_width / factor, m_height / factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            Rgb sum{0, 0, 0};
            float alpha = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Rgba& p = at(x * factor + i, y * factor + j);
                    sum = sum + p.c * p.a;
                    alpha += p.a;
                }
            // One opaque red pixel in an otherwise clear 2 x 2 block gives pure red at alpha 0.25;
            // a fully clear block becomes black to avoid dividing by zero.
            out.at(x, y) = {alpha > 0 ? sum * (1.0f / alpha) : Rgb{0, 0, 0},
                            alpha / static_cast<float>(factor * factor)};
        }
    return out;
}

std::vector<unsigned char> Canvas::bytes() const {
    std::vector<unsigned char> out;
    out.reserve(m_px.size() * 4);
    auto level = [](float v) {
        return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (const Rgba& p : m_px) {
        out.push_back(level(p.c.r));
        out.push_back(level(p.c.g));
        out.push_back(level(p.c.b));
        out.push_back(level(p.a));
    }
    return out;
}

bool Canvas::writePng(const std::filesystem::path& file, std::string& error, bool keepAlpha) const {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::vector<unsigned char> px = bytes();
    // Opaque pictures go out as RGB: smaller, and the same to a reader that asks for RGBA.
    int channels = 4;
    if (!keepAlpha && std::all_of(m_px.begin(), m_px.end(), [](const Rgba& p) { return p.a >= 1.0f; })) {
        channels = 3;
        // Packs in place: walking forwards, each write lands at or before the byte it reads, so
        // nothing is overwritten before it is used.
        for (std::size_t i = 0; i < m_px.size(); ++i)
            for (std::size_t k = 0; k < 3; ++k) px[i * 3 + k] = px[i * 4 + k];
        px.resize(m_px.size() * 3);
    }
    if (stbi_write_png(file.string().c_str(), m_width, m_height, channels, px.data(), m_width * channels))
        return true;
    error = "cannot write " + file.string();
    return false;
}

}  // namespace Baizora::Art
