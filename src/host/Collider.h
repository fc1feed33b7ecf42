#pragma once
// Collision shapes. An object with a RigidBody moves with physics; one without is a static
// collider (a cushion, the bed). A trigger reports entries but pushes nothing.
#include <glm/glm.hpp>

#include "host/Component.h"
#include "host/EngineAccess.h"

namespace Baizora {

class PhysicsEntry;

// Surface pairs get their friction and restitution from the physics settings by these names.
// An OPENING is a hole in the cloth: it pushes nothing, and the cloth does not carry a ball whose
// centre lies inside it, so the ball drops through. A LINER is the soft back of a pocket. A FACING is
// a side pocket's upright cut face: a cushion that grips the ball less.
enum class PhysicsMaterial { DEFAULT, BALL, CLOTH, CUSHION, OPENING, LINER, FACING };

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // offset of the shape in the object's own coordinates
    PhysicsMaterial material = PhysicsMaterial::DEFAULT;

    void visitFields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class EngineAccess<Collider>;
    PhysicsEntry* m_entry = nullptr;  // owned by the physics world while enabled
};

}  // namespace Baizora
