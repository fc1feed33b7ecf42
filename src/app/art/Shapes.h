// Signed distances (in pixels, negative inside) of the shapes the buttons and pictograms are made of,
// and the anti-aliased coverage that follows from them.
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace Baizora::Art {

using glm::vec2;

float circleDistance(vec2 p, vec2 centre, float radius);
float roundedBoxDistance(vec2 p, vec2 centre, vec2 halfSize, float radius);
float segmentDistance(vec2 p, vec2 a, vec2 b, float halfWidth);
float triangleDistance(vec2 p, vec2 a, vec2 b, vec2 c);
// A ring of `radius` and `halfWidth` from angle `from` to `to` (radians, counter-clockwise on screen
// with y down, 0 along +x), with round ends.
float arcDistance(vec2 p, vec2 centre, float radius, float halfWidth, float from, float to);

// A one-pixel ramp across the edge: 1 inside, 0 outside.
inline float coverageOf(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace Baizora::Art
