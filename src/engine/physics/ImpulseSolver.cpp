#include "engine/physics/ImpulseSolver.h"

#include <algorithm>

namespace Baizora {

namespace {

constexpr int kGyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                            BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;

// The bodies the solver would take into its batch: those that move, and kinematic ones for their
// velocity; the rest are its fixed body.
btRigidBody* solverBody(btCollisionObject* o) {
    btRigidBody* rb = btRigidBody::upcast(o);
    return rb && (rb->getInvMass() != 0.0f || rb->isKinematicObject()) ? rb : nullptr;
}

}  // namespace

btScalar ImpulseSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                   btPersistentManifold** manifolds, int numManifolds,
                                   btTypedConstraint** constraints, int numConstraints,
                                   const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                   btDispatcher* dispatcher) {
    bool nothingToSolve = m_shortens && numConstraints == 0;
    for (int i = 0; nothingToSolve && i < numManifolds; ++i)
        nothingToSolve = manifolds[i]->getNumContacts() == 0;
    for (int i = 0; nothingToSolve && i < numBodies; ++i)
        if (btRigidBody* rb = btRigidBody::upcast(bodies[i]))
            nothingToSolve = (rb->getFlags() & kGyroscopic) == 0;
    if (!nothingToSolve)
        return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds,
                                                               constraints, numConstraints, info, debugDrawer,
                                                               dispatcher);
    // Each body once, as the solver's batch holds it: the bodies, then those met in the manifolds.
    m_batch.clear();
    const auto take = [this](const btCollisionObject* o) {
        btRigidBody* rb = solverBody(const_cast<btCollisionObject*>(o));
        if (rb && std::find(m_batch.begin(), m_batch.end(), rb) == m_batch.end()) m_batch.push_back(rb);
    };
    for (int i = 0; i < numBodies; ++i) take(bodies[i]);
    for (int i = 0; i < numManifolds; ++i) {
        take(manifolds[i]->getBody0());
        take(manifolds[i]->getBody1());
    }
    // With nothing to solve the solver only applies each body's forces over the step, after adding
    // its solved change of velocity (none), and hands back the body's place as it was. The same sums
    // in the same order give the same velocities to the last bit.
    const btVector3 none(0.0f, 0.0f, 0.0f);
    for (btRigidBody* rb : m_batch) {
        const btVector3 forceImpulse = rb->getTotalForce() * rb->getInvMass() * info.m_timeStep;
        const btVector3 torqueImpulse =
            rb->getTotalTorque() * rb->getInvInertiaTensorWorld() * info.m_timeStep;
        btVector3 v = rb->getLinearVelocity(), w = rb->getAngularVelocity();
        v += none;
        w += none;
        rb->setLinearVelocity(v + forceImpulse);
        rb->setAngularVelocity(w + torqueImpulse);
        if (info.m_splitImpulse) rb->setWorldTransform(btTransform(rb->getWorldTransform()));
        rb->setCompanionId(-1);
    }
    for (int i = 0; i < numBodies; ++i) bodies[i]->setCompanionId(-1);
    return 0.0f;
}

}  // namespace Baizora
