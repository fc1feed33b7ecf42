#include "engine/pool/ClothModel.h"

#include <algorithm>
#include <cmath>

namespace Baizora {

// The cloth's normal impulse stops the ball sinking (no bounce), and its sliding friction, mu times
// that impulse, acts against the slip of the contact point until the ball rolls. A solid sphere's slip
// changes by 7/2 of the friction impulse per unit mass, so the friction never overshoots into reverse
// slip.
std::optional<BallMotion> ClothModel::carry(BallMotion motion, glm::vec3 normal, float distance,
                                            float friction, float radius) const {
    // Sunk into the cloth (a landing), or clear of it.
    if (distance < -m_settings.carrySink || distance > m_settings.carrySink) return std::nullopt;
    glm::vec3 v = motion.velocity, w = motion.spin;
    const float pressing = -glm::dot(v, normal);
    if (pressing < 0.0f) return std::nullopt;  // leaving the cloth
    v += pressing * normal;
    const glm::vec3 arm = -radius * normal;
    glm::vec3 slip = v + glm::cross(w, arm);
    slip -= glm::dot(slip, normal) * normal;
    const float slipSpeed = glm::length(slip);
    if (slipSpeed > 1e-6f) {
        const float worn = std::min(friction * pressing, slipSpeed / 3.5f);
        const glm::vec3 impulse = -worn / slipSpeed * slip;
        v += impulse;
        // Times the reciprocal, as the velocities were always scaled here.
        w += glm::cross(arm, impulse) * (1.0f / (0.4f * radius * radius));
    }
    return BallMotion{v, w};
}

bool ClothModel::roll(BallMotion& motion, float radius, float dt, float gravity, int& stillSteps) const {
    const float r = radius;
    glm::vec3& v = motion.velocity;
    glm::vec3& w = motion.spin;
    // Spin about the vertical axis dies away on the cloth on its own, rolling or not.
    const float spinLoss = m_settings.spinDecay * dt;
    w.y = std::abs(w.y) <= spinLoss ? 0.0f : w.y - std::copysign(spinLoss, w.y);
    // While the contact point slides over the cloth, the cloth's sliding friction (the solver's, or
    // carry's) works on the ball. Once it rolls, rolling resistance slows it along its path, and its
    // spin keeps pace with its speed instead of being scaled on its own.
    if (std::hypot(v.x + r * w.z, v.z - r * w.x) <= m_settings.rollingSlip) {
        const float speed = std::hypot(v.x, v.z);
        const float k =
            speed > 0.0f ? std::max(0.0f, speed - m_settings.rollingResistance * gravity * dt) / speed : 0.0f;
        v.x *= k;
        v.z *= k;
        w.x = v.z / r;
        w.z = -v.x / r;
    }
    if (std::hypot(v.x, v.z) < m_settings.restSpeed && glm::length(w) < m_settings.restAngularSpeed) {
        v.x = v.z = 0.0f;
        w = glm::vec3(0.0f);
        // A ball that has lain still this long sleeps until something touches or moves it.
        if (++stillSteps * dt >= m_settings.sleepAfter && std::abs(v.y) < m_settings.restSpeed) {
            v.y = 0.0f;
            return true;
        }
    } else {
        stillSteps = 0;
    }
    return false;
}

}  // namespace Baizora
