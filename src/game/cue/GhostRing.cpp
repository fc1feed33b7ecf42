/*
 * Lays a closed circle of points in the plane through the centre that faces the eye.
 */
#include "game/cue/GhostRing.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "host/LineRenderer.h"

namespace Baizora {

void placeGhostRing(LineRenderer& ring, glm::vec3 centre, float radius, glm::vec3 eye) {
    glm::vec3 toward = eye - centre;
    // Normalising a zero vector would give NaN, so a nearly zero distance falls back to straight
    // up.
    toward = glm::length(toward) > 1e-5f ? glm::normalize(toward) : glm::vec3(0.0f, 1.0f, 0.0f);
    // Two directions across the line of sight; from straight above the first lies along x.
    glm::vec3 a = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), toward);
    if (glm::length(a) < 1e-5f) a = glm::vec3(1.0f, 0.0f, 0.0f);
    a = glm::normalize(a);
    const glm::vec3 b = glm::cross(toward, a);
    ring.setPositionCount(kGhostRingPoints);
    for (int i = 0; i < kGhostRingPoints; ++i) {
        // With 33 points a step is 1/32 of a turn; the modulo maps i = 32 to angle 0, so the last
        // point equals the first without rounding error.
        const float t = glm::two_pi<float>() * static_cast<float>(i % (kGhostRingPoints - 1)) /
                        static_cast<float>(kGhostRingPoints - 1);
        ring.setPosition(i, centre + radius * (std::cos(t) * a + std::sin(t) * b));
    }
}

}  // namespace Baizora
