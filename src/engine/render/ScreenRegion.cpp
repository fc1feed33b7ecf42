/*
 * Collects the pixel rectangles a frame must redraw. Shapes are projected to bounds, and every
 * rectangle is clipped to the viewport by add before it is stored. Merging waits until rects is
 * called, which rewrites the stored list, so later additions join the merged result until clear.
 */
#include "engine/render/ScreenRegion.h"

#include <algorithm>
#include <cmath>

namespace Baizora::render {
namespace {

// Rectangles that only share an edge count as overlapping, so neighbours merge too.
bool overlap(const glm::ivec4& a, const glm::ivec4& b) {
    return a.x <= b.x + b.z && b.x <= a.x + a.z && a.y <= b.y + b.w && b.y <= a.y + a.w;
}

// The bounding box of both, which may cover pixels that neither held.
glm::ivec4 unite(const glm::ivec4& a, const glm::ivec4& b) {
    const glm::ivec2 lo = glm::min(glm::ivec2(a), glm::ivec2(b));
    const glm::ivec2 hi = glm::max(glm::ivec2(a.x + a.z, a.y + a.w), glm::ivec2(b.x + b.z, b.y + b.w));
    return {lo, hi - lo};
}

}  // namespace

void ScreenRegion::addConvex(const glm::mat4& viewProjection, std::span<const glm::vec3> corners,
                             int margin) {
    std::vector<glm::vec4> clip;
    clip.reserve(corners.size());
    for (const glm::vec3& p : corners) clip.push_back(viewProjection * glm::vec4(p, 1.0f));
    // In front of the near plane z > -w. The shape's part in front is spanned by its corners in
    // front and the points where lines between corners cross the plane.
    glm::vec2 lo(1e30f), hi(-1e30f);
    auto take = [&](const glm::vec4& c) {
        // The floor on w avoids dividing by zero for a point at the eye.
        const glm::vec2 ndc = glm::vec2(c) / std::max(c.w, 1e-6f);
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    };
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const float di = clip[i].z + clip[i].w;
        if (di >= 0.0f) take(clip[i]);
        // Every pair is tried because the corners carry no edges; the extra crossings lie inside
        // the convex shape and cannot widen its bounds.
        for (std::size_t j = i + 1; j < clip.size(); ++j) {
            const float dj = clip[j].z + clip[j].w;
            // With di = 3 and dj = -1 the crossing lies 0.75 of the way from i to j.
            if ((di < 0.0f) != (dj < 0.0f)) take(glm::mix(clip[i], clip[j], di / (di - dj)));
        }
    }
    // Nothing was taken, so the shape is wholly behind the near plane.
    if (lo.x > hi.x) return;
    const glm::vec2 size(m_viewport);
    const glm::vec2 p0 = glm::floor((lo * 0.5f + 0.5f) * size) - static_cast<float>(margin);
    const glm::vec2 p1 = glm::ceil((hi * 0.5f + 0.5f) * size) + static_cast<float>(margin);
    // Far off-screen points would overflow an int: clip in floats first.
    const glm::vec2 a = glm::clamp(p0, glm::vec2(0.0f), size), b = glm::clamp(p1, glm::vec2(0.0f), size);
    add(glm::ivec4(glm::ivec2(a), glm::ivec2(b) - glm::ivec2(a)));
}

void ScreenRegion::add(glm::ivec4 rect) {
    const glm::ivec2 lo = glm::max(glm::ivec2(rect), glm::ivec2(0));
    const glm::ivec2 hi = glm::min(glm::ivec2(rect.x + rect.z, rect.y + rect.w), m_viewport);
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    m_rects.emplace_back(lo, hi - lo);
}

void ScreenRegion::add(const ScreenRegion& other) {
    for (const glm::ivec4& r : other.m_rects) add(r);
}

const std::vector<glm::ivec4>& ScreenRegion::rects() {
    // A grown rectangle may now touch one already passed, so the search restarts after each merge;
    // each removes a rectangle, so it ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < m_rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < m_rects.size(); ++j)
                if (overlap(m_rects[i], m_rects[j])) {
                    m_rects[i] = unite(m_rects[i], m_rects[j]);
                    m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
    long long area = 0;
    for (const glm::ivec4& r : m_rects) area += static_cast<long long>(r.z) * r.w;
    // Above 60 percent the whole viewport replaces the list. The rectangles are disjoint by now,
    // so their areas add up without double counting.
    if (area * 10 > static_cast<long long>(m_viewport.x) * m_viewport.y * 6)
        m_rects.assign(1, glm::ivec4(0, 0, m_viewport));
    return m_rects;
}

}  // namespace Baizora::render
