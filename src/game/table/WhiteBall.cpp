/*
 * Takes the cue ball through a shot and readies it for the next. _fireBall() frees the body,
 * applies the stroke and enters ROLL; the inherited update() moves on to DONE after enough slow
 * time, and readyForTurn() returns to IDLE with the body frozen. The first ball contact is
 * reported once until readyForTurn() clears the flag. While canPlace() holds, the pointer handlers
 * carry the ball, sharing the depth and offset taken at the press.
 */
#include "game/table/WhiteBall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtx/string_cast.hpp>

#include "game/cue/PoolCue.h"
#include "game/hub/BaseGameManager.h"
#include "game/table/Constraint.h"
#include "host/Camera.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void WhiteBall::visitFields(FieldVisitor& v) {
    PoolBall::visitFields(v);
    v.field("layermask", layermask);
    v.field("foul", foul);
}

void WhiteBall::start() {
    // The base records the present position as the spot that reset() and enterPocket() return the
    // ball to.
    PoolBall::start();
    sphereCollider = gameObject().getComponent<SphereCollider>();
    m_constraint = gameObject().getComponent<Constraint>();
    if (Constraint* c = m_constraint.get()) c->setEnabled(false);
    stopBall();
}

glm::vec2 WhiteBall::clampedTip(glm::vec2 tip) {
    // Shortens the offset but keeps its direction: (0.6, 0.8) has length 1 and becomes (0.3, 0.4).
    return glm::length(tip) > kMaxTipOffset ? tip * (kMaxTipOffset / glm::length(tip)) : tip;
}

glm::vec3 WhiteBall::rightOf(glm::vec3 along) {
    const glm::vec3 right = glm::cross(along, glm::vec3(0.0f, 1.0f, 0.0f));
    // A stroke along +z gives (-1, 0, 0). A vertical stroke has no right side, so +x stands in
    // rather than normalizing a zero vector.
    return glm::length(right) > 1e-6f ? glm::normalize(right) : glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 WhiteBall::launchDirection(glm::vec3 stroke, glm::vec2 tip) const {
    if (glm::length(stroke) == 0.0f) return stroke;
    const glm::vec3 along = glm::normalize(stroke);
    const float squirt = world().physics().squirtAngle(clampedTip(tip));
    // Both vectors have unit length and are perpendicular, so a sideways share of tan(squirt)
    // turns the direction by exactly that angle.
    return glm::normalize(along - std::tan(squirt) * rightOf(along));
}

void WhiteBall::_fireBall(glm::vec3 vec, glm::vec2 tip) {
    world().log().debug("_fireBall" + glm::to_string(vec));
    RigidBody* rb = m_rigidbody.get();
    // freeze() left the body kinematic, and a kinematic body does not answer to impulses.
    if (rb) rb->setKinematic(false);
    m_slowTime = 0.0f;
    if (rb) {
        tip = clampedTip(tip);
        if (tip != glm::vec2(0.0f) && glm::length(vec) > 0.0f) {
            // The tip meets the back of the ball, off its centre; the impulse there also spins it. The
            // cue drives it along the stroke; the sideways push of the squirt comes on top.
            const glm::vec3 along = glm::normalize(vec);
            const glm::vec3 launch = launchDirection(vec, tip);
            // Dividing by the cosine of the squirt keeps the part along the stroke at the full
            // length of vec: length 10 and cosine 0.98 give an impulse about 10.2 long.
            const glm::vec3 impulse = launch * (glm::length(vec) / glm::dot(launch, along));
            const glm::vec3 up{0.0f, 1.0f, 0.0f};
            // Puts the contact point on the ball's surface: a tip of (0.3, 0.4) lies about 0.866
            // radii behind the centre.
            const float behind = std::sqrt(std::max(0.0f, 1.0f - glm::dot(tip, tip)));
            const glm::vec3 point =
                transform().position() + getRadius() * (tip.x * rightOf(along) + tip.y * up - behind * along);
            rb->addImpulseAtPoint(impulse, point);
        } else {
            rb->addImpulse(vec);
        }
        rb->addTorque(ballTorque);
    }
    m_state = ROLL;
    BaseGameManager::fireBall();
}

void WhiteBall::onCollisionEnter(const Collision& hit) {
    GameObject* other = hit.other.get();
    if (!other || other->name().find("Ball") == std::string::npos) return;
    Ref<PoolBall> b = other->getComponent<PoolBall>();
    if (!b) return;
    if (!m_hitBall) {
        BaseGameManager::whiteBallHitBall(false, b);
        m_hitBall = true;
    }
    // b is not null here, so an empty target never matches. Resetting the target afterwards limits
    // the steering to one contact for each setTarget().
    if (b == m_targetBall) {
        BaseGameManager::ballHitBall(m_rigidbody ? m_rigidbody->velocity() : glm::vec3(0.0f));
        if (PoolBall* target = m_targetBall.get()) target->pointAtTarget(m_targetPos);
        m_targetBall.reset();
    }
}

void WhiteBall::setTarget(Ref<PoolBall> ball, glm::vec3 targetPos) {
    if (!ball) return;
    m_targetBall = std::move(ball);
    // The target takes the cue ball's height, so a ball resting level with it is steered
    // horizontally.
    m_targetPos = {targetPos.x, transform().position().y, targetPos.z};
}

void WhiteBall::freeze() {
    if (RigidBody* rb = m_rigidbody.get()) {
        // The velocities are cleared while the body is dynamic; only then is it made kinematic
        // again, to hold it still.
        rb->setKinematic(false);
        rb->setAngularVelocity(glm::vec3(0.0f));
        rb->setVelocity(glm::vec3(0.0f));
        rb->setKinematic(true);
    }
}

void WhiteBall::stopBall() {
    transform().setRotation(glm::quat(1, 0, 0, 0));
    freeze();
}

void WhiteBall::onBallStop() {
    PoolBall::onBallStop();
    transform().setRotation(glm::quat(1, 0, 0, 0));
}

void WhiteBall::clear() {
    readyForTurn(false);
}

void WhiteBall::reset() {
    readyForTurn(true);
}

void WhiteBall::readyForTurn(bool backToSpot) {
    m_hitBall = false;
    if (RigidBody* rb = m_rigidbody.get()) rb->setConstraints(RigidBody::NONE);
    m_slowTime = 0.0f;
    m_state = IDLE;
    if (backToSpot) transform().setPosition(m_initalPos);
    transform().setRotation(glm::quat(1, 0, 0, 0));
    freeze();
}

void WhiteBall::setPoolCue(Ref<PoolCue> cue) {
    if (m_cue && m_cue != cue) {
        m_cue->gameObject().setActive(false);
    } else if (PoolCue* c = cue.get()) {
        c->gameObject().setActive(true);
    }
    m_cue = std::move(cue);
}

float WhiteBall::getRadius() const {
    const SphereCollider* s = sphereCollider.get();
    // Only the x scale counts, so the ball must be scaled evenly. Without a collider the radius is
    // 0 and an off-centre stroke lands on the centre.
    return s ? s->radius * transform().localScale().x : 0.0f;
}

void WhiteBall::setCueShown(bool shown) {
    if (PoolCue* c = m_cue.get()) c->gameObject().setActive(shown);
}

void WhiteBall::onPointerDown(const PointerEvent& e) {
    if (!canPlace()) return;
    auto cam = Camera::main(world());
    if (!cam) return;
    if (Constraint* c = m_constraint.get()) c->setEnabled(true);
    if (RigidBody* rb = m_rigidbody.get()) rb->setUseGravity(false);
    m_mouseDown = true;
    screenPoint = cam->worldToScreenPoint(transform().position());
    // Keeps the grabbed point under the pointer, so the ball does not jump to it on the first
    // drag.
    offset = transform().position() - cam->screenToWorldPoint({e.screen.x, e.screen.y, screenPoint.z});
}

void WhiteBall::onPointerDrag(const PointerEvent& e) {
    if (!canPlace() || !m_mouseDown) return;
    auto cam = Camera::main(world());
    if (!cam) return;
    const glm::vec3 p = cam->screenToWorldPoint({e.screen.x, e.screen.y, screenPoint.z}) + offset;
    const glm::vec3 c{p.x, transform().position().y, p.z};
    // A blocked spot is ignored and the ball waits at its last free one.
    if (!world().physics().overlapSphere(c, getRadius(), layermask).empty()) return;
    transform().setPosition(c);
    if (SphereCollider* s = sphereCollider.get()) s->setEnabled(false);
    setCueShown(false);
}

void WhiteBall::onPointerUp(const PointerEvent&) {
    if (!canPlace()) return;
    if (RigidBody* rb = m_rigidbody.get()) rb->setUseGravity(true);
    if (Constraint* c = m_constraint.get()) c->setEnabled(false);
    setCueShown(true);
    m_mouseDown = false;
    if (SphereCollider* s = sphereCollider.get()) s->setEnabled(true);
}

}  // namespace Baizora
