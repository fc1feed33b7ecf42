/*
 * Keeps each transform's local pose as the source of truth and works out its world pose only when
 * asked. Every change ends in touched(), which marks the whole subtree as out of date and gives it
 * a new stamp; the world getters go through refreshWorld(), which brings the ancestors up to date
 * first. World setters convert to the parent's frame and store local values. Code that writes a
 * local field directly must call touched() afterwards, or stale world values stay in use.
 */
#include "host/Transform.h"

#include <algorithm>
#include <string>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObjectAccess.h"
#include "engine/core/TransformAccess.h"
#include "host/Assert.h"
#include "host/GameObject.h"

namespace Baizora {

void Transform::setLocalPosition(glm::vec3 p) {
    m_localPosition = p;
    touched();
}

void Transform::setLocalRotation(glm::quat q) {
    // Normalized on each store, so rounding errors do not build up over repeated rotations.
    m_localRotation = glm::normalize(q);
    touched();
}

void Transform::setLocalScale(glm::vec3 s) {
    m_localScale = s;
    touched();
}

void Transform::refreshWorld() const {
    if (m_worldCurrent) return;
    if (m_parent) {
        m_parent->refreshWorld();
        // Scale, then rotation, then translation: under an unrotated parent at (10, 0, 0) with
        // scale 2, a local (1, 0, 0) lands at (12, 0, 0).
        m_worldPosition = m_parent->m_worldPosition +
                          m_parent->m_worldRotation * (m_parent->m_worldScale * m_localPosition);
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
        // Scales multiply per axis and ignore rotation between the levels, so this is only an
        // approximation when a rotated child has an unevenly scaled parent.
        m_worldScale = m_parent->m_worldScale * m_localScale;
    } else {
        m_worldPosition = m_localPosition;
        m_worldRotation = m_localRotation;
        m_worldScale = m_localScale;
    }
    m_worldCurrent = true;
}

glm::vec3 Transform::lossyScale() const {
    refreshWorld();
    return m_worldScale;
}

glm::vec3 Transform::position() const {
    refreshWorld();
    return m_worldPosition;
}

void Transform::setPosition(glm::vec3 world) {
    setLocalPosition(m_parent ? m_parent->inverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    refreshWorld();
    return m_worldRotation;
}

void Transform::setRotation(glm::quat world) {
    // World rotation is parent times local, so the parent's inverse goes on the left to leave the
    // local part.
    setLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * world : world);
}

// One change, not two: physics moves every ball this way in every step.
void Transform::setPositionAndRotation(glm::vec3 p, glm::quat q) {
    // Gives the same result as setPosition() followed by setRotation(), but the subtree is walked
    // and stamped once.
    if (m_parent) {
        m_localPosition = m_parent->inverseTransformPoint(p);
        m_localRotation = glm::normalize(glm::inverse(m_parent->rotation()) * q);
    } else {
        m_localPosition = p;
        m_localRotation = glm::normalize(q);
    }
    touched();
}

glm::vec3 Transform::forward() const {
    return glm::normalize(rotation() * glm::vec3(0, 0, 1));
}
glm::vec3 Transform::up() const {
    return glm::normalize(rotation() * glm::vec3(0, 1, 0));
}
glm::vec3 Transform::right() const {
    return glm::normalize(rotation() * glm::vec3(1, 0, 0));
}

glm::quat Transform::fromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first: z, then x, then y. For example, (0, 90, 0) turns forward
    // from +z to +x.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

void Transform::rotate(glm::vec3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes, not those of its parent.
    setLocalRotation(m_localRotation * fromEuler(eulerDegrees));
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // An up vector parallel to the view direction leaves the sideways axis undefined, so another
    // is chosen: looking straight up with worldUp (0, 1, 0) switches to (0, 0, 1).
    if (glm::length(glm::cross(dir, up)) < 1e-6f)
        up = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    // Forward (+z) along dir, local +x = up x forward, and +y completes the basis.
    glm::mat3 basis;
    basis[2] = dir;
    const glm::vec3 x = glm::cross(up, dir);
    basis[0] = x * glm::inversesqrt(std::max(0.00001f, glm::dot(x, x)));
    basis[1] = glm::cross(basis[2], basis[0]);
    setRotation(glm::quat_cast(basis));
}

// Translation, rotation and scale, without building matrices: this runs for every ball in every
// physics step.
glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    refreshWorld();
    return m_worldPosition + m_worldRotation * (m_worldScale * local);
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    // Undoes transformPoint() in reverse order: translation, rotation, then scale.
    return (glm::inverse(rotation()) * (world - position())) / lossyScale();
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == m_parent) return;
    // Climbing from the new parent finds a cycle before any link is changed, including the case
    // where the object is its own new parent.
    for (Transform* p = parent; p; p = p->m_parent) {
        BAIZORA_ASSERT(p != this, "setParent would make the object its own ancestor");
        if (p == this) return;  // release builds refuse the cycle and keep the hierarchy as it is
    }
    // Read before the parent changes, since afterwards the world pose would be worked out from the
    // new one. World scale is not preserved, even with keepWorld.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    if (m_parent) std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (m_parent) m_parent->m_children.push_back(this);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    touched();
    GameObjectAccess::refreshActivation(m_owner);
}

// Looks at direct children for the first name and recurses for the rest. Siblings may share a
// name: if the first "A" has no "B", the search for "A/B" goes on to the next "A".
Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : m_children) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
// Stamps only grow, so a transform's stamp changes whenever it or any ancestor changes.
std::uint64_t g_lastStamp = 0;
}  // namespace

// Two equal readings mean that no transform was changed between them.
std::uint64_t EngineAccess<Transform>::latestStamp() {
    return g_lastStamp;
}

void Transform::touched() {
    stamp(++g_lastStamp);
}

void Transform::stamp(std::uint64_t value) {
    m_stamp = value;
    m_worldCurrent = false;
    // Children are stamped even if already out of date, because their stamp must still show this
    // newer change.
    for (Transform* child : m_children) child->stamp(value);
}

}  // namespace Baizora
