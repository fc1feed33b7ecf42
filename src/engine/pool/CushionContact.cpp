/*
 * Turns the closing speed along the contact normal into m/s and gives the restitution for it,
 * which falls as the speed rises and is held between 0.5 and 1.
 */
#include "engine/pool/CushionContact.h"

#include <algorithm>
#include <cmath>

namespace Baizora {

float cushionRestitution(float normalSpeed) {
    return std::clamp(1.0f - 0.15f * std::pow(std::max(normalSpeed, 0.0f), 0.2f), 0.5f, 1.0f);
}

std::optional<float> cushionRestitutionAt(glm::vec3 relative, glm::vec3 normalOnB, float metresPerUnit) {
    const float along = glm::dot(relative, normalOnB);  // negative while they close in
    if (along >= 0.0f) return std::nullopt;
    return cushionRestitution(-along * metresPerUnit);
}

}  // namespace Baizora
