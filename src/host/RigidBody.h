#pragma once
// A body moved by the physics world; its shape is the first solid collider of the same object.
// Velocities are world units per second; angular velocity radians per second.
#include <glm/glm.hpp>

#include "host/Component.h"
#include "host/EngineAccess.h"

namespace Baizora {

class PhysicsEntry;

class RigidBody final : public Component {
public:
    // Axis freezes: no movement along, or rotation about, the flagged world axes.
    enum Constraints : unsigned {
        NONE = 0,
        FREEZE_POSITION_X = 1,
        FREEZE_POSITION_Y = 2,
        FREEZE_POSITION_Z = 4,
        FREEZE_ROTATION_X = 8,
        FREEZE_ROTATION_Y = 16,
        FREEZE_ROTATION_Z = 32,
    };

    void visitFields(FieldVisitor& v) override;

    float mass() const { return m_mass; }
    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 w);
    // Instantaneous change of momentum: velocity changes by impulse / mass.
    void addImpulse(glm::vec3 impulse);
    // The same impulse struck at a world point off the centre of mass: it also sets the body spinning.
    void addImpulseAtPoint(glm::vec3 impulse, glm::vec3 point);
    // A torque in ordinary force mode, applied over the next physics step.
    void addTorque(glm::vec3 torque);

    bool isKinematic() const { return m_kinematic; }
    // A kinematic body is moved only by its transform and pushes dynamic bodies without being pushed.
    void setKinematic(bool kinematic);
    bool useGravity() const { return m_useGravity; }
    void setUseGravity(bool gravity);
    unsigned constraints() const { return m_constraints; }
    void setConstraints(unsigned constraints);
    // Selects the rolling-ball friction model (rolling resistance and spin decay on the cloth,
    // applied by our own code each step) instead of the engine's own rolling friction.
    bool coneFriction() const { return m_coneFriction; }
    void setConeFriction(bool on);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class EngineAccess<RigidBody>;
    template <class Change>
    void restate(Change change);

    float m_mass = 1.0f;
    bool m_kinematic = false;
    bool m_useGravity = true;
    bool m_coneFriction = false;
    unsigned m_constraints = NONE;
    // Kept here while no physics body exists, and applied when it is made.
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_angularVelocity{0.0f};
    PhysicsEntry* m_entry = nullptr;
};

}  // namespace Baizora
