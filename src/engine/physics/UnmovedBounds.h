#pragma once
// Bullet's bounding-box pass for a world in which no awake body has moved since the last pass: the
// broadphase's records change exactly as Bullet's own pass would change them, without recomputing
// bounds that are known to be the same.
#include <btBulletDynamicsCommon.h>

namespace Baizora {

// Does what btCollisionWorld::updateAabbs does to `broadphase` when no awake object of `world` has
// moved or changed its shape since its bounds were last handed to it.
void refreshUnmovedBounds(btCollisionWorld& world, btDbvtBroadphase& broadphase);

}  // namespace Baizora
