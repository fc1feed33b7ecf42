#pragma once
// Scene queries against the physics world. Queries never report trigger volumes or disabled
// colliders. Distances are world units; a layer mask has bit n set for layer n.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "host/Ref.h"

namespace Baizora {

class GameObject;
class Collider;

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
inline constexpr LayerMask layerBit(int layer) {
    return LayerMask{1} << layer;
}

struct RaycastHit {
    Ref<GameObject> object;  // the hit collider's scene object
    Ref<Collider> collider;
    glm::vec3 point{0.0f};   // first contact point in world space
    glm::vec3 normal{0.0f};  // surface normal at the hit, pointing back toward the query
    float distance = 0.0f;   // how far the ray (or the sphere's centre) travelled to the hit
};

class Physics {
public:
    virtual ~Physics() = default;
    // Closest collider along the ray from `origin` in direction `dir` (any length), within maxDistance.
    virtual std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 dir, float maxDistance,
                                              LayerMask mask = kAllLayers) const = 0;
    // Closest collider met by a sphere swept from `origin`; colliders that already overlap the sphere
    // at its start are not hits.
    virtual std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 dir,
                                                 float maxDistance, LayerMask mask = kAllLayers) const = 0;
    // Every collider met by the swept sphere, nearest first (overlaps at the start excluded).
    virtual std::vector<RaycastHit> sphereCastAll(glm::vec3 origin, float radius, glm::vec3 dir,
                                                  float maxDistance, LayerMask mask = kAllLayers) const = 0;
    // Colliders that touch or overlap a sphere.
    virtual std::vector<Ref<Collider>> overlapSphere(glm::vec3 centre, float radius,
                                                     LayerMask mask = kAllLayers) const = 0;
    virtual glm::vec3 gravity() const = 0;
    // Radians by which a cue tip struck (side, height) radii off a ball's centre sends the ball off the
    // line of the stroke (squirt), away from the side struck: positive for a tip to the right.
    virtual float squirtAngle(glm::vec2 tip) const = 0;
};

}  // namespace Baizora
