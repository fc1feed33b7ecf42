#pragma once
// Position, rotation and scale of a scene object, relative to its parent. World values are derived
// from the parent chain when first asked for after a change and kept until this transform or an
// ancestor changes again.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "host/EngineAccess.h"

namespace Baizora {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return m_owner; }

    // Local values, relative to the parent (world values for a root object).
    glm::vec3 localPosition() const { return m_localPosition; }
    void setLocalPosition(glm::vec3 p);
    glm::quat localRotation() const { return m_localRotation; }
    void setLocalRotation(glm::quat q);
    glm::vec3 localScale() const { return m_localScale; }
    void setLocalScale(glm::vec3 s);

    // World values.
    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    void setPositionAndRotation(glm::vec3 position, glm::quat rotation);

    // Unit axes of the object in world space; forward is local +z, up +y, right +x. The world is
    // right-handed, so +x is on the left of someone looking along forward (see Camera).
    glm::vec3 forward() const;
    glm::vec3 up() const;
    glm::vec3 right() const;

    // Rotates by Euler angles in degrees about the object's own axes (z, then x, then y).
    void rotate(glm::vec3 eulerDegrees);
    // Turns the object so that forward points at `target`, with up as close to `worldUp` as possible.
    void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

    // Scale in world space, assuming no shear (the product of the scales up the chain).
    glm::vec3 lossyScale() const;
    // Point conversions between this object's space and world space.
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;

    Transform* parent() const { return m_parent; }
    // Re-parents; with keepWorld the world pose is kept, otherwise the local values are.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return m_children; }
    // Finds a descendant by a slash-separated path of names ("Rack/Ball8").
    Transform* find(std::string_view path) const;

    // Changes on every change of this transform or an ancestor, re-parenting included, and never
    // returns to an earlier value; lets physics notice teleports.
    std::uint64_t version() const { return m_stamp; }

    // Rotation from Euler angles in degrees, applied z, then x, then y.
    static glm::quat fromEuler(glm::vec3 degrees);

private:
    friend class EngineAccess<Transform>;
    // Takes the next stamp of one counter shared by every transform, for this transform and its
    // descendants, whose world values it drops.
    void touched();
    void stamp(std::uint64_t value);
    // Derives the world values from the parent chain unless they are still current.
    void refreshWorld() const;

    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1, 0, 0, 0};
    glm::vec3 m_localScale{1.0f};
    std::uint64_t m_stamp = 0;  // the shared counter's value at the last change of it or an ancestor
    // World values as last derived; current while m_worldCurrent holds.
    mutable glm::vec3 m_worldPosition{0.0f};
    mutable glm::quat m_worldRotation{1, 0, 0, 0};
    mutable glm::vec3 m_worldScale{1.0f};
    mutable bool m_worldCurrent = false;
};

}  // namespace Baizora
