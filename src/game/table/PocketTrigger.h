#pragma once
// A pocket: its trigger box reports every ball that drops in through the hub, then takes the ball
// out of play. The computer opponent aims at getPosition().
#include <string>

#include <glm/glm.hpp>

#include "host/BoxCollider.h"
#include "host/Collider.h"
#include "host/Component.h"
#include "host/SphereCollider.h"

namespace Baizora {

class PocketTrigger final : public Component {
public:
    glm::vec4 gizmoColor{1.0f, 0.0f, 0.0f, 0.5f};
    std::string triggerID = "bowlingPit";

    void visitFields(FieldVisitor& v) override;
    // The trigger box's centre in world coordinates (the pocket's place on the table).
    glm::vec3 getPosition() const;

protected:
    void start() override;
    void onTriggerEnter(const Collision& hit) override;

private:
    Ref<BoxCollider> m_boxCollider;
};

}  // namespace Baizora
