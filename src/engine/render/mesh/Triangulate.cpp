/*
 * Cuts an outline into triangles by repeatedly removing a corner whose triangle holds no other
 * point. The work runs on a ring of indices put in counter-clockwise order, so one sign test
 * serves both windings.
 */
#include "engine/render/mesh/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace Baizora::render {
namespace {

// Twice the signed area of triangle abc: positive for a left turn at b, zero when the points are
// in line.
float cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

}  // namespace

std::vector<std::uint32_t> triangulatePolygon(const std::vector<glm::vec2>& outline) {
    std::vector<std::uint32_t> result;
    if (outline.size() < 3) return result;
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // Work counter-clockwise; flip each triangle back at the end if the outline was clockwise.
    std::vector<std::uint32_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0u);
    if (area < 0.0f) std::reverse(ring.begin(), ring.end());
    // Bounds the search at n squared tries, so an outline with no ear left cannot loop forever.
    std::size_t guard = ring.size() * ring.size();
    std::size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        const std::size_t n = ring.size();
        const std::uint32_t ia = ring[(i + n - 1) % n], ib = ring[i % n], ic = ring[(i + 1) % n];
        const glm::vec2 a = outline[ia], b = outline[ib], c = outline[ic];
        bool ear = cross(a, b, c) > 1e-9f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const std::uint32_t ip = ring[k];
            if (ip == ia || ip == ib || ip == ic) continue;
            const glm::vec2 p = outline[ip];
            // Compared by position, so a repeated point lying on a corner does not block the ear.
            if (p != a && p != b && p != c && inside(p, a, b, c)) ear = false;
        }
        if (ear) {
            result.insert(result.end(), {ia, ib, ic});
            // Erasing moves the next corner into slot i, so i stays put. A counter-clockwise
            // square gives {3, 0, 1}, then the remaining {1, 2, 3}.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
        if (i >= ring.size()) i = 0;
    }
    if (ring.size() != 3) return {};
    result.insert(result.end(), {ring[0], ring[1], ring[2]});
    if (area < 0.0f) {
        for (std::size_t t = 0; t < result.size(); t += 3) std::swap(result[t + 1], result[t + 2]);
    }
    return result;
}

}  // namespace Baizora::render
