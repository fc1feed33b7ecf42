#pragma once
// The physics world's access to a rigid body's entry and to the motion it keeps while it has none.
#include <glm/glm.hpp>

#include "host/EngineAccess.h"
#include "host/RigidBody.h"

namespace Baizora {

template <>
class EngineAccess<RigidBody> {
public:
    static PhysicsEntry*& entry(RigidBody& b) { return b.m_entry; }
    static glm::vec3& keptVelocity(RigidBody& b) { return b.m_velocity; }
    static glm::vec3& keptAngularVelocity(RigidBody& b) { return b.m_angularVelocity; }
};

using RigidBodyAccess = EngineAccess<RigidBody>;

}  // namespace Baizora
