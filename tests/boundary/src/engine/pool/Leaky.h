// The pool module reaching into the physics bridge and Bullet; the pool's own and host headers pass.
#pragma once
#include <btBulletDynamicsCommon.h>
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ClothModel.h"
#include "host/Collider.h"
