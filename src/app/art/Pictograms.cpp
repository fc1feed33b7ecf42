/*
 * Builds each HUD symbol as one signed distance from the basic shapes. The minimum of two
 * distances joins shapes, the maximum intersects them, and the maximum with a negated distance
 * cuts one out of another. Subtracting a constant grows a shape and rounds its corners. Offsets
 * and sizes are multiplied by the scale, so a new part must do the same to keep its proportions.
 */
#include "art/Pictograms.h"

#include <algorithm>
#include <cmath>

namespace Baizora::Art {

namespace {

constexpr float kDegree = 0.01745329f;

}  // namespace

float pauseDistance(vec2 p, vec2 c, float s) {
    return std::min(roundedBoxDistance(p, c + vec2(-12, 0) * s, vec2(7, 22) * s, 3 * s),
                    roundedBoxDistance(p, c + vec2(12, 0) * s, vec2(7, 22) * s, 3 * s));
}

float viewDistance(vec2 p, vec2 c, float s) {
    // An eye: the outline of two arcs meeting at the corners, and the iris inside it.
    const float lid = std::max(circleDistance(p, c + vec2(0, 26) * s, 38 * s),
                               circleDistance(p, c + vec2(0, -26) * s, 38 * s));
    // Taking the absolute value turns the filled lens into an outline 5 pixels thick at scale 1.
    // The lens is 38 - 26 = 12 high on either side of the centre, so the iris of radius 8.5 stays
    // clear of the lid's inner edge at 9.5.
    return std::min(std::abs(lid) - 2.5f * s, circleDistance(p, c, 8.5f * s));
}

float resumeDistance(vec2 p, vec2 c, float s) {
    // Rounded by 3 pixels: the triangle is shrunk and its distance grown by the same amount.
    return triangleDistance(p, c + vec2(-11, -19) * s, c + vec2(-11, 19) * s, c + vec2(20, 0) * s) - 3 * s;
}

float restartDistance(vec2 p, vec2 c, float s) {
    const float from = -35 * kDegree, to = 250 * kDegree, radius = 21 * s;
    const float ring = arcDistance(p, c, radius, 4.5f * s, from, to);
    // The arrow head at the start of the arc, pointing back along it (anticlockwise on screen).
    const vec2 end = c + radius * vec2(std::cos(from), std::sin(from));
    // The unit tangent against the direction of growing angle, and the unit radius at the same
    // point. The head's tip lies 13 along the tangent, and its base is 24 wide across the ring.
    const vec2 back(std::sin(from), -std::cos(from)), out(std::cos(from), std::sin(from));
    const float head = triangleDistance(p, end + back * (13 * s), end + out * (12 * s) - back * (3 * s),
                                        end - out * (12 * s) - back * (3 * s));
    return std::min(ring, head);
}

float homeDistance(vec2 p, vec2 c, float s) {
    const float roof =
        triangleDistance(p, c + vec2(-29, -1) * s, c + vec2(29, -1) * s, c + vec2(0, -27) * s) - 1.5f * s;
    const float body = roundedBoxDistance(p, c + vec2(0, 12) * s, vec2(18, 15) * s, 2 * s);
    const float door = roundedBoxDistance(p, c + vec2(0, 19) * s, vec2(6, 10) * s, 1.5f * s);
    // The door reaches down to 29 and the body to 27, so the cut goes through the bottom edge and
    // leaves no sill.
    return std::min(roof, std::max(body, -door));
}

float speakerDistance(vec2 p, vec2 c, float s, bool on) {
    const vec2 o = c + vec2(-10, 0) * s;
    const float box = roundedBoxDistance(p, o + vec2(-13, 0) * s, vec2(6, 9) * s, 2 * s);
    // The cone is a four-cornered shape split into two triangles. Growing both by 1.5 makes them
    // overlap along the shared diagonal, where a distance of 0 would otherwise show as a faint
    // seam.
    const float cone =
        std::min(triangleDistance(p, o + vec2(-9, -9) * s, o + vec2(5, -22) * s, o + vec2(5, 22) * s),
                 triangleDistance(p, o + vec2(-9, -9) * s, o + vec2(5, 22) * s, o + vec2(-9, 9) * s)) -
        1.5f * s;
    float d = std::min(box, cone);
    if (on) {
        d = std::min(d, arcDistance(p, o + vec2(6, 0) * s, 12 * s, 3.5f * s, -50 * kDegree, 50 * kDegree));
        d = std::min(d, arcDistance(p, o + vec2(6, 0) * s, 24 * s, 3.5f * s, -50 * kDegree, 50 * kDegree));
    } else {
        const vec2 x = o + vec2(24, 0) * s;
        d = std::min(d, segmentDistance(p, x + vec2(-9, -9) * s, x + vec2(9, 9) * s, 4 * s));
        d = std::min(d, segmentDistance(p, x + vec2(-9, 9) * s, x + vec2(9, -9) * s, 4 * s));
    }
    return d;
}

}  // namespace Baizora::Art
