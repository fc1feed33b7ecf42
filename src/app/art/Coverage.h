// How much of each pixel a shape or a text covers (0..1): a mask the picture tools paint through.
#pragma once

#include <vector>

namespace Baizora::Art {

class Coverage {
public:
    Coverage(int width, int height)
        : m_width(width), m_height(height), m_v(static_cast<std::size_t>(width * height)) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    float& at(int x, int y) { return m_v[static_cast<std::size_t>(y * m_width + x)]; }
    float at(int x, int y) const { return m_v[static_cast<std::size_t>(y * m_width + x)]; }
    // Bilinear look-up at pixel coordinates (pixel centres at +0.5); 0 outside.
    float sample(float x, float y) const;

private:
    int m_width, m_height;
    std::vector<float> m_v;
};

}  // namespace Baizora::Art
