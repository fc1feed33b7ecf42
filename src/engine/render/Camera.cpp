#include "host/Camera.h"

#include <cmath>

#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void Camera::visitFields(FieldVisitor& v) {
    v.field("fieldOfView", fieldOfView, Bounds{1.0, 179.0});
    v.field("nearClip", nearClip, Bounds::above(0.0));
    v.field("farClip", farClip, Bounds::above(0.0));
    v.field("isMain", isMain);
}

Ref<Camera> Camera::main(const World& world) {
    auto cams = world.findAll<Camera>();
    for (auto& c : cams)
        if (c->isMain && c->enabled()) return c;
    for (auto& c : cams)
        if (c->enabled()) return c;
    return {};
}

void Camera::basis(glm::vec3& forward, glm::vec3& up, glm::vec3& right) const {
    forward = transform().forward();
    up = transform().up();
    // Looking along +z with +y up, screen-right is -x in our right-handed world.
    right = glm::normalize(glm::cross(forward, up));
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 p) const {
    const Screen& s = world().screen();
    glm::vec3 f, u, r;
    basis(f, u, r);
    const glm::vec3 d = p - transform().position();
    const float depth = glm::dot(d, f);
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    if (std::abs(depth) < 1e-6f) return {0.0f, 0.0f, depth};
    const float nx = glm::dot(d, r) / (depth * t * s.aspect());  // -1..1 across the screen
    const float ny = glm::dot(d, u) / (depth * t);
    return {(nx + 1.0f) * 0.5f * static_cast<float>(s.width),
            (ny + 1.0f) * 0.5f * static_cast<float>(s.height), depth};
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 sp) const {
    const Screen& s = world().screen();
    glm::vec3 f, u, r;
    basis(f, u, r);
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float nx = sp.x / static_cast<float>(s.width) * 2.0f - 1.0f;
    const float ny = sp.y / static_cast<float>(s.height) * 2.0f - 1.0f;
    return transform().position() + f * sp.z + r * (nx * t * s.aspect() * sp.z) + u * (ny * t * sp.z);
}

Ray Camera::screenPointToRay(glm::vec2 sp) const {
    const glm::vec3 far = screenToWorldPoint({sp.x, sp.y, 1.0f});
    const glm::vec3 origin = transform().position();
    return {origin, glm::normalize(far - origin)};
}

}  // namespace Baizora
