#pragma once
// Conversions between our GLM values and Bullet's, and from a Bullet object to its entry.
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace Baizora {

inline btVector3 bt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 gl(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion bt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat gl(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

inline PhysicsEntry* entryOf(const btCollisionObject* o) {
    return static_cast<PhysicsEntry*>(o->getUserPointer());
}

}  // namespace Baizora
