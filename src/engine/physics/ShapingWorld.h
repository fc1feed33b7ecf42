#pragma once
// Bullet's world as the table needs it: a hook between its collision detection and its solver, where
// the contacts found can still be changed, and the passes of a step whose results nobody reads left
// out.
#include <functional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ContactFreeSolve.h"

namespace Baizora {

class ShapingWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // Shapes the contacts and answers how many solver iterations they need.
    std::function<int()> beforeSolve;
    // Sub-steps with nothing to solve take the short way (see ContactFreeSolve.h) unless this is
    // switched off, to compare the two.
    bool shortensContactFree = true;
    // A sphere's predicted pose is its centre alone (see predictUnconstraintMotion) unless this is
    // switched off, to compare.
    bool predictsCentresOnly = true;

protected:
    void solveConstraints(btContactSolverInfo& info) override {
        info.m_numIterations = beforeSolve();
        if (shortensContactFree && nothingToSolve(*this, m_nonStaticRigidBodies))
            solveContactFree(*this, m_nonStaticRigidBodies, info);
        else
            btDiscreteDynamicsWorld::solveConstraints(info);
    }
    // No body uses Bullet's continuous collision detection (sub-steps do that work, see
    // PhysicsSettings), so the per-body pass that prepares it is skipped.
    void createPredictiveContacts(btScalar) override {}
    // A body asleep keeps its place and has no velocity: its predicted place is never read until it
    // wakes, and a body woken within a step is placed anew by that step's integration.
    // With no damping (and we never ask for its "additional" kind) Bullet scales the velocities by
    // pow(1, dt), which is 1 exactly. Of a sphere's predicted pose only the centre is read (by its
    // bounds, which ignore the turn), and the step's integration overwrites the whole pose: the turn,
    // most of the prediction's work, is left out.
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
            if (body->getLinearDamping() != 0.0f || body->getAngularDamping() != 0.0f)
                body->applyDamping(timeStep);
            btTransform& predicted = body->getInterpolationWorldTransform();
            if (predictsCentresOnly && body->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
                predicted.setOrigin(body->getWorldTransform().getOrigin() +
                                    body->getLinearVelocity() * timeStep);
            else
                body->predictIntegratedTransform(timeStep, predicted);
        }
    }
    // Bullet reads a body's motion state only while it is kinematic, and we read its world transform:
    // a body's motion state is brought up to date when it turns kinematic (see
    // PhysicsWorld::applyBodyState), not after every step.
    void synchronizeMotionStates() override {}
};

}  // namespace Baizora
