#pragma once
// The cue ball: fired by the cue, reports its first contact of each shot, steers the ball it was
// aimed at toward the target point, and can be placed by hand while its owner has ball in hand.
#include "game/table/PoolBall.h"
#include "host/BoxCollider.h"
#include "host/Collider.h"
#include "host/Physics.h"
#include "host/SphereCollider.h"

namespace Baizora {

class PoolCue;
class Constraint;

class WhiteBall : public PoolBall {
public:
    WhiteBall() { ballType = WHITE; }

    Ref<SphereCollider> sphereCollider;
    Ref<PoolCue> m_cue;
    LayerMask layermask = 0;  // layers whose colliders block a placement spot
    bool foul = true;         // ball in hand

    void visitFields(FieldVisitor& v) override;

    // Where the cue tip meets the ball, as fractions of its radius: x to the right of the line of
    // the shot (side spin), y above the centre (follow; below, draw). Beyond this the tip miscues.
    static constexpr float kMaxTipOffset = 0.5f;

    void fireBall(glm::vec3 vec, glm::vec2 tip = glm::vec2(0.0f)) { _fireBall(vec, tip); }
    void fireBallRPC(glm::vec3 vec, glm::vec2 tip = glm::vec2(0.0f)) { _fireBall(vec, tip); }
    // Strikes the ball with the impulse `vec`, through its centre unless `tip` is off it (clamped
    // to kMaxTipOffset).
    void _fireBall(glm::vec3 vec, glm::vec2 tip = glm::vec2(0.0f));
    // The way the ball leaves when the cue strokes along `stroke` with the tip at `tip`: off the
    // stroke by the squirt of side, away from the side struck.
    glm::vec3 launchDirection(glm::vec3 stroke, glm::vec2 tip) const;
    void setTarget(Ref<PoolBall> ball, glm::vec3 targetPos);
    void stopBall();
    void clear();
    void reset();
    void setPoolCue(Ref<PoolCue> cue);
    bool isRolling() const { return m_state == ROLL; }
    // Its owner has it in hand and it is still: it may be carried to a new spot.
    bool canPlace() const { return foul && m_state != ROLL; }
    // Being carried to a new spot by the pointer (ball in hand).
    bool isCarried() const { return m_mouseDown && canPlace(); }
    float getRadius() const;
    void onBallStop() override;

    const Ref<PoolBall>& targetBall() const { return m_targetBall; }
    glm::vec3 targetPos() const { return m_targetPos; }

protected:
    void start() override;
    void onCollisionEnter(const Collision& hit) override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    static glm::vec2 clampedTip(glm::vec2 tip);
    // The unit vector to the right of a horizontal stroke, seen from behind the cue.
    static glm::vec3 rightOf(glm::vec3 along);
    void setCueShown(bool shown);
    // clear, and with backToSpot reset: a fresh, frozen cue ball for the next turn.
    void readyForTurn(bool backToSpot);
    void freeze();

    glm::vec3 screenPoint{0.0f};
    glm::vec3 offset{0.0f};
    bool m_mouseDown = false;
    Ref<Constraint> m_constraint;
    bool m_hitBall = false;
    Ref<PoolBall> m_targetBall;
    glm::vec3 m_targetPos{0.0f};
};

}  // namespace Baizora
