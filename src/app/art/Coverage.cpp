/*
 * Blends the four cells around a point, weighted by how near each one is.
 */
#include "art/Coverage.h"

#include <cmath>

namespace Baizora::Art {

float Coverage::sample(float x, float y) const {
    const float fx = x - 0.5f, fy = y - 0.5f;
    // floor, unlike a plain cast, takes -0.3 to -1, so tx stays between 0 and 1 left of the first
    // centre too.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto get = [&](int i, int j) {
        return i < 0 || j < 0 || i >= m_width || j >= m_height ? 0.0f : at(i, j);
    };
    const float top = get(x0, y0) * (1 - tx) + get(x0 + 1, y0) * tx;
    const float bottom = get(x0, y0 + 1) * (1 - tx) + get(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

}  // namespace Baizora::Art
