/*
 * Looks up its box once at start, then answers each named ball that enters with a hub report and
 * the ball's own exit from play.
 */
#include "game/table/PocketTrigger.h"

#include "game/hub/BaseGameManager.h"
#include "game/table/PoolBall.h"
#include "host/Fields.h"
#include "host/GameObject.h"

namespace Baizora {

void PocketTrigger::visitFields(FieldVisitor& v) {
    v.field("gizmoColor", gizmoColor);
    v.field("triggerID", triggerID);
}

void PocketTrigger::start() {
    m_boxCollider = gameObject().getComponent<BoxCollider>();
}

glm::vec3 PocketTrigger::getPosition() const {
    // Asked before start() has cached the box, it looks it up afresh.
    const BoxCollider* box =
        m_boxCollider ? m_boxCollider.get() : gameObject().getComponent<BoxCollider>().get();
    return transform().transformPoint(box ? box->center : glm::vec3(0.0f));
}

void PocketTrigger::onTriggerEnter(const Collision& hit) {
    GameObject* other = hit.other.get();
    if (!other) return;
    Ref<PoolBall> b = other->getComponent<PoolBall>();
    if (other->name().find("Ball") == std::string::npos) return;
    // Reported first, because enterPocket() moves the cue ball away or has an object ball
    // destroyed.
    BaseGameManager::ballEnterPocket(triggerID, b);
    if (PoolBall* ball = b.get()) ball->enterPocket();
}

}  // namespace Baizora
