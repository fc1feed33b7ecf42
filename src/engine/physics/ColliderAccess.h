#pragma once
// The physics world's access to the link between a collider and its Bullet object.
#include "host/Collider.h"
#include "host/EngineAccess.h"

namespace Baizora {

template <>
class EngineAccess<Collider> {
public:
    // The collider's entry in the physics world while it is enabled; nullptr otherwise.
    static PhysicsEntry*& entry(Collider& c) { return c.m_entry; }
};

using ColliderAccess = EngineAccess<Collider>;

}  // namespace Baizora
