#include "engine/physics/ContactFreeSolve.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace Baizora {

namespace {

constexpr int kGyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                            BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;

// The solver's sums for a body with nothing to solve: its solved change of velocity (none) added,
// then its forces over the step; its place handed back as it was.
void applyForces(btRigidBody& rb, const btContactSolverInfo& info) {
    const btVector3 none(0.0f, 0.0f, 0.0f);
    const btVector3 forceImpulse = rb.getTotalForce() * rb.getInvMass() * info.m_timeStep;
    const btVector3 torqueImpulse = rb.getTotalTorque() * rb.getInvInertiaTensorWorld() * info.m_timeStep;
    btVector3 v = rb.getLinearVelocity(), w = rb.getAngularVelocity();
    v += none;
    w += none;
    rb.setLinearVelocity(v + forceImpulse);
    rb.setAngularVelocity(w + torqueImpulse);
    if (info.m_splitImpulse) rb.setWorldTransform(btTransform(rb.getWorldTransform()));
    rb.setCompanionId(-1);
}

bool moving(const btCollisionObject* o) {
    return !o->isStaticOrKinematicObject() && o->isActive();
}

}  // namespace

bool nothingToSolve(btDiscreteDynamicsWorld& world, const MovableBodies& bodies) {
    if (world.getNumConstraints() > 0) return false;
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() > 0 && dispatcher.needsResponse(m->getBody0(), m->getBody1())) return false;
    }
    // A static body's flags never reach the solver: it takes no forces.
    for (int i = 0; i < bodies.size(); ++i)
        if (bodies[i]->getFlags() & kGyroscopic) return false;
    return true;
}

// Bullet's solver takes, island by island, the bodies of every island with a body awake (which the
// island pass has woken whole), and through their manifolds the kinematic bodies they touch.
// Each body's sums touch that body alone, so the order they are taken in is free.
void solveContactFree(btDiscreteDynamicsWorld& world, const MovableBodies& bodies,
                      const btContactSolverInfo& info) {
    btDispatcher& dispatcher = *world.getDispatcher();
    world.getSimulationIslandManager()->buildIslands(&dispatcher, &world);
    for (int i = 0; i < bodies.size(); ++i)
        if (btRigidBody* rb = bodies[i]; moving(rb) && rb->getInvMass() != 0.0f) applyForces(*rb, info);
    // Each kinematic body once, as the solver's batch holds it once.
    btAlignedObjectArray<btRigidBody*> kinematic;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // Most manifolds are a ball on the cloth: no kinematic body, and nothing to ask the dispatcher.
        if (!m->getBody0()->isKinematicObject() && !m->getBody1()->isKinematicObject()) continue;
        if (!dispatcher.needsResponse(m->getBody0(), m->getBody1())) continue;
        const btCollisionObject* pair[2] = {m->getBody0(), m->getBody1()};
        for (int side = 0; side < 2; ++side) {
            btRigidBody* rb = btRigidBody::upcast(const_cast<btCollisionObject*>(pair[side]));
            if (!rb || !rb->isKinematicObject() || !moving(pair[1 - side]) ||
                kinematic.findLinearSearch(rb) != kinematic.size())
                continue;
            kinematic.push_back(rb);
            applyForces(*rb, info);
        }
    }
}

}  // namespace Baizora
