#pragma once
// Bullet's constraint solving for a sub-step in which nothing touches with a contact the solver
// would see and no joint holds: most sub-steps of a game, where the balls roll on the cloth that
// carries them itself. The islands are built as Bullet builds them (they wake and put bodies to
// sleep); the solver's work is then only each awake body's forces over the step.
#include <btBulletDynamicsCommon.h>

namespace Baizora {

// The world's rigid bodies that are not static (the world keeps that list).
using MovableBodies = btAlignedObjectArray<btRigidBody*>;

// Whether the solver has nothing to solve in `world` as its contacts now stand.
bool nothingToSolve(btDiscreteDynamicsWorld& world, const MovableBodies& bodies);

// What btDiscreteDynamicsWorld::solveConstraints does when nothingToSolve holds, to the last bit.
void solveContactFree(btDiscreteDynamicsWorld& world, const MovableBodies& bodies,
                      const btContactSolverInfo& info);

}  // namespace Baizora
