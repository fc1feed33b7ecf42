/*
 * Measures how far a point lies from the edge of each basic shape, negative inside. The functions
 * keep no state, and their results can be combined with minimum and maximum before being turned
 * into coverage.
 */
#include "art/Shapes.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Baizora::Art {

float circleDistance(vec2 p, vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float roundedBoxDistance(vec2 p, vec2 centre, vec2 halfSize, float radius) {
    // The box is shrunk by the corner radius, measured, and grown back by it. At the centre of a
    // box with half size (7, 22) and radius 3, q is (-4, -19), so the result is -4 - 3 = -7, the
    // distance to the nearer side.
    const vec2 q = glm::abs(p - centre) - halfSize + vec2(radius);
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float segmentDistance(vec2 p, vec2 a, vec2 b, float halfWidth) {
    const vec2 pa = p - a, ba = b - a;
    // Position of the closest point along the segment, held to its ends, which gives round caps.
    // The two ends must differ, or this divides by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}

float triangleDistance(vec2 p, vec2 a, vec2 b, vec2 c) {
    const vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    const vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    const vec2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
    const vec2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
    const vec2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
    // The sign of the winding, so the corners may be given in either order.
    const float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
    // The minimum is taken per component: x becomes the smallest squared distance to a side, and y
    // is positive just when the point is on the inner side of all three.
    const vec2 d = glm::min(glm::min(vec2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                     vec2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                            vec2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -std::sqrt(d.x) * (d.y > 0 ? 1.0f : -1.0f);
}

float arcDistance(vec2 p, vec2 centre, float radius, float halfWidth, float from, float to) {
    const vec2 q = p - centre;
    constexpr float kTurn = 6.28318531f;
    float angle = std::atan2(q.y, q.x) - from;
    // Brings the angle into one turn counted from the start. For an arc from -50 to 50 degrees, a
    // point at -60 becomes 350, which is past the sweep of 100 and so is measured to the nearer
    // end.
    angle -= kTurn * std::floor(angle / kTurn);
    if (angle <= to - from) return std::abs(glm::length(q) - radius) - halfWidth;
    const vec2 a = centre + radius * vec2(std::cos(from), std::sin(from));
    const vec2 b = centre + radius * vec2(std::cos(to), std::sin(to));
    return std::min(glm::length(p - a), glm::length(p - b)) - halfWidth;
}

}  // namespace Baizora::Art
