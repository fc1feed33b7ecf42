/*
 * Turns a camera's transform and lens fields into view and projection matrices and converts points
 * between world and screen with them. Both conversions rebuild the same two matrices on each call,
 * so they agree on pixels counted from the bottom left and on depth along the view axis. Enabling
 * joins the list that the main camera lookup searches.
 */
#include "host/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderLists.h"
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
    const EnabledList<Camera>& cameras = RenderLists::of(world).all<Camera>();
    auto refTo = [](Camera* c) {
        return Ref<Camera>(std::static_pointer_cast<Camera>(c->shared_from_this()));
    };
    // The first flagged camera in list order wins; with none flagged the first enabled one serves.
    for (Camera* c : cameras)
        if (c->isMain) return refTo(c);
    return cameras.empty() ? Ref<Camera>() : refTo(cameras.front());
}

glm::mat4 Camera::viewMatrix() const {
    const glm::vec3 eye = transform().position();
    return glm::lookAtRH(eye, eye + transform().forward(), transform().up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // Magnification divides the tangent, not the angle: 90 degrees at 2 becomes about 53. The
    // floor keeps zero from dividing.
    const float halfAngle =
        std::atan(std::tan(glm::radians(fieldOfView) * 0.5f) / std::max(magnification, 1e-3f));
    return glm::perspectiveRH_NO(2.0f * halfAngle, aspect, nearClip, farClip);
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 p) const {
    const Screen& s = world().screen();
    const glm::vec4 view = viewMatrix() * glm::vec4(p, 1.0f);
    const float depth = -view.z;
    // clip.w equals depth, so a point level with the eye would divide by zero. Points behind the
    // eye pass on with negative depth and mirrored x and y.
    if (std::abs(depth) < 1e-6f) return {0.0f, 0.0f, depth};
    const glm::vec4 clip = projectionMatrix(s.aspect()) * view;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;  // -1..1 across and up the screen
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(s.width),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(s.height), depth};
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 sp) const {
    const Screen& s = world().screen();
    const glm::vec2 ndc{sp.x / static_cast<float>(s.width) * 2.0f - 1.0f,
                        sp.y / static_cast<float>(s.height) * 2.0f - 1.0f};
    // Undoing the projection: its diagonal holds the screen's half-extents at unit depth.
    const glm::mat4 projection = projectionMatrix(s.aspect());
    // sp.z is depth along the view axis, not distance from the eye.
    const glm::vec3 view{ndc.x / projection[0][0] * sp.z, ndc.y / projection[1][1] * sp.z, -sp.z};
    // Undoing the view: a rotation and a translation, inverted exactly by the transposed rotation.
    const glm::mat4 v = viewMatrix();
    return glm::transpose(glm::mat3(v)) * (view - glm::vec3(v[3]));
}

Ray Camera::screenPointToRay(glm::vec2 sp) const {
    const glm::vec3 origin = transform().position();
    // Any positive depth would give the same direction.
    return {origin, glm::normalize(screenToWorldPoint({sp.x, sp.y, 1.0f}) - origin)};
}

void Camera::onEnable() {
    RenderLists::of(world()).all<Camera>().join(*this);
}

void Camera::onDisable() {
    RenderLists::of(world()).all<Camera>().leave(*this);
}

}  // namespace Baizora
