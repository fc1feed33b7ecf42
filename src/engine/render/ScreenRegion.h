#pragma once
// Part of a frame as a few pixel rectangles: the screen bounds of what moved, merged where they
// overlap, so that the renderer restores and redraws only there.
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace Baizora::render {

class ScreenRegion {
public:
    explicit ScreenRegion(glm::ivec2 viewport = {0, 0}) : m_viewport(viewport) {}

    // Adds the bounds of the convex shape spanned by `corners` (world points) as `viewProjection`
    // puts it on the screen, widened by `margin` pixels; what lies behind the eye is cut away.
    void addConvex(const glm::mat4& viewProjection, std::span<const glm::vec3> corners, int margin = 2);
    // Adds a rectangle (x, y, width, height) in pixels, clipped to the viewport.
    void add(glm::ivec4 rect);
    void add(const ScreenRegion& other);
    void clear() { m_rects.clear(); }

    // The rectangles, none overlapping another; the whole viewport once most of it is covered,
    // since one large copy is cheaper than many.
    const std::vector<glm::ivec4>& rects();
    bool empty() const { return m_rects.empty(); }
    glm::ivec2 viewport() const { return m_viewport; }

private:
    glm::ivec2 m_viewport;
    std::vector<glm::ivec4> m_rects;
};

}  // namespace Baizora::render
