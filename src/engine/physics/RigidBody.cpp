/*
 * Keeps a body's motion in two places: in its own fields while it has no entry in the physics
 * world, and in the Bullet body once it has one. Getters read whichever is current, and changes to
 * a live, non-kinematic body also wake it so that the next step moves it. Changes of kinematic,
 * gravity or constraint state go through restate, which saves the live motion, alters the fields
 * and then has the world apply them.
 */
#include "host/RigidBody.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "host/Assert.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void RigidBody::visitFields(FieldVisitor& v) {
    v.field("mass", m_mass, Bounds::above(0.0));
    v.field("isKinematic", m_kinematic);
    v.field("useGravity", m_useGravity);
    v.field("coneFriction", m_coneFriction);
    // The visitor works on an int copy, so the value is written back in case the visitor changed
    // it. The bounds 0 to 63 admit the six lowest bits.
    int freeze = static_cast<int>(m_constraints);
    v.field("constraints", freeze, Bounds{0, 63});
    m_constraints = static_cast<unsigned>(freeze);
}

void RigidBody::onEnable() {
    PhysicsWorld::of(*this).refreshObject(gameObject());
}
void RigidBody::onDisable() {
    // Cleared before the refresh, so from here on the getters answer from the kept fields.
    m_entry = nullptr;
    PhysicsWorld::of(*this).refreshObject(gameObject());
}

glm::vec3 RigidBody::velocity() const {
    if (!m_entry) return m_velocity;
    return gl(m_entry->rigid()->getLinearVelocity());
}

void RigidBody::setVelocity(glm::vec3 v) {
    m_velocity = v;
    if (m_entry && !m_kinematic) {
        m_entry->rigid()->setLinearVelocity(bt(v));
        PhysicsWorld::of(*this).wake(*m_entry);
    }
}

glm::vec3 RigidBody::angularVelocity() const {
    if (!m_entry) return m_angularVelocity;
    return gl(m_entry->rigid()->getAngularVelocity());
}

void RigidBody::setAngularVelocity(glm::vec3 w) {
    m_angularVelocity = w;
    if (m_entry && !m_kinematic) {
        m_entry->rigid()->setAngularVelocity(bt(w));
        PhysicsWorld::of(*this).wake(*m_entry);
    }
}

void RigidBody::addImpulse(glm::vec3 impulse) {
    if (m_kinematic) return;
    if (!m_entry) {
        // With no Bullet body the impulse becomes velocity at once: an impulse of 2 on a mass of
        // 0.5 adds 4.
        m_velocity += impulse / m_mass;
        return;
    }
    m_entry->rigid()->applyCentralImpulse(bt(impulse));
    PhysicsWorld::of(*this).wake(*m_entry);
}

void RigidBody::addTorque(glm::vec3 torque) {
    if (m_entry && !m_kinematic) {
        // Torques add up in the entry rather than going to Bullet here; without an entry they are
        // dropped.
        m_entry->pendingTorque += torque;
        PhysicsWorld::of(*this).wake(*m_entry);
    }
}

void RigidBody::addImpulseAtPoint(glm::vec3 impulse, glm::vec3 point) {
    if (m_kinematic) return;
    if (!m_entry) {
        m_velocity += impulse / m_mass;
        return;
    }
    btRigidBody* rb = m_entry->rigid();
    // Bullet wants the offset from the centre of mass, not a world point; an impulse through the
    // centre gives no spin.
    rb->applyImpulse(bt(impulse), bt(point) - rb->getCenterOfMassPosition());
    PhysicsWorld::of(*this).wake(*m_entry);
}

template <class Change>
void RigidBody::restate(Change change) {
    // The Bullet body is rebuilt from our fields: keep its motion in them first.
    if (m_entry) {
        m_velocity = velocity();
        m_angularVelocity = angularVelocity();
    }
    change();
    if (m_entry) PhysicsWorld::of(*this).applyBodyState(*m_entry);
}

void RigidBody::setKinematic(bool kinematic) {
    if (m_kinematic == kinematic) return;
    restate([&] {
        m_kinematic = kinematic;
        // Must happen inside the change: restate has just copied the live motion into these
        // fields, and zeroing them earlier would be overwritten.
        if (kinematic) m_velocity = m_angularVelocity = glm::vec3(0.0f);
    });
}

void RigidBody::setUseGravity(bool gravity) {
    if (m_useGravity != gravity) restate([&] { m_useGravity = gravity; });
}

void RigidBody::setConstraints(unsigned constraints) {
    if (m_constraints != constraints) restate([&] { m_constraints = constraints; });
}

void RigidBody::setConeFriction(bool on) {
    m_coneFriction = on;
}

}  // namespace Baizora
