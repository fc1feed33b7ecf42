#pragma once
// Bullet's sequential impulse solver, with a short way through a batch that has no contact and no
// joint: most sub-steps of a game, where the balls roll on the cloth that carries them itself.
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace Baizora {

class ImpulseSolver final : public btSequentialImpulseConstraintSolver {
public:
    // On by default; off, every batch goes through Bullet's solver (to compare the two).
    void setShortensContactFree(bool shortens) { m_shortens = shortens; }

    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;

private:
    bool m_shortens = true;
    std::vector<btRigidBody*> m_batch;  // the bodies of a batch with nothing to solve
};

}  // namespace Baizora
