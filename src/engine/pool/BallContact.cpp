/*
 * Works out the geometry and friction of a hit between two balls. firstTouch() winds overlapping
 * balls back along straight paths to get the contact normal, then places the surface points on the
 * balls where they are now.
 */
#include "engine/pool/BallContact.h"

#include <algorithm>
#include <cmath>

namespace Baizora {

std::optional<ContactFrame> firstTouch(const BallPath& a, const BallPath& b, float distance, float substep) {
    const glm::vec3 d = a.centre - b.centre;
    const glm::vec3 v = a.velocity - b.velocity;
    const float reach = a.radius + b.radius;
    const float closing = glm::dot(d, v);  // negative while they close in
    const float speedSq = glm::dot(v, v);
    if (distance >= 0.0f || closing >= 0.0f || speedSq < 1e-12f) return std::nullopt;
    // How long ago the centres were `reach` apart, on the paths they follow now.
    const float disc = closing * closing - speedSq * (glm::dot(d, d) - reach * reach);
    // The earlier root of |d - t * v| = reach. With d = (0.9, 0, 0), v = (-2, 0, 0) and reach 1,
    // closing is -1.8, speedSq 4 and disc 4, so t = 0.05 and touch has length 1.
    const float t = std::min((closing + std::sqrt(std::max(disc, 0.0f))) / speedSq, substep);
    const glm::vec3 touch = d - t * v;
    // Coinciding centres give no direction to normalize.
    if (glm::dot(touch, touch) < 1e-12f) return std::nullopt;
    const glm::vec3 n = glm::normalize(touch);
    return ContactFrame{n, a.centre - n * a.radius, b.centre + n * b.radius};
}

float ballBallFriction(float slidingSpeed) {
    return 0.009951f + 0.108f * std::exp(-1.088f * std::max(slidingSpeed, 0.0f));
}

float ballBallFrictionAt(glm::vec3 relative, glm::vec3 normalOnB, float metresPerUnit) {
    const float along = glm::dot(relative, normalOnB);
    return ballBallFriction(glm::length(relative - along * normalOnB) * metresPerUnit);
}

}  // namespace Baizora
