/*
 * Plays a turn as a chain of timed routines. update starts fireBallIE, which claims the shot
 * through two flags and starts findTarget; that waits, chooses ball and pocket, sets the power,
 * aims the cue and the cue ball, and fires a second later. The subclass's findBallAndPocket has to
 * fill m_targetBall, because pocket, power and aim all build on it; while it is empty, findTarget
 * starts itself anew.
 */
#include "game/players/AIPlayer.h"

#include <cmath>
#include <cstdio>

#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void AIPlayer::visitFields(FieldVisitor& v) {
    BasePlayer::visitFields(v);
    v.field("aiWaitTime", aiWaitTime, Bounds::atLeast(0.0));
    v.field("layerMask", layerMask);
}

void AIPlayer::awake() {
    BasePlayer::awake();
    m_balls = world().findAll<PoolBall>();
    m_pockets = world().findAll<PocketTrigger>();
    m_whiteBall = world().findFirst<WhiteBall>();
    m_cue = world().findFirst<PoolCue>();
    m_myTurn = playerIndex == 0;
}

void AIPlayer::update() {
    // fireBallIE checks the same flags itself; testing them here spares a routine every frame.
    if (m_myTurn && !m_gameOver && !m_fired && m_canFire) startRoutine(fireBallIE());
}

Routine AIPlayer::fireBallIE() {
    if (m_fired || !m_canFire) co_return;
    // Both flags change before the first wait, so the updates of the following frames start no
    // second shot.
    m_fired = true;
    m_canFire = false;
    co_await WaitSeconds{0.1f};
    startRoutine(findTarget());
}

Routine AIPlayer::findTarget() {
    co_await WaitSeconds{aiWaitTime};
    if (m_gameOver) co_return;
    chooseShot();
    if (!m_targetBall) {
        char line[48];
        std::snprintf(line, sizeof line, "FIND NEW TARGET%g", world().time().time());
        world().log().debug(line);
        // The retry is a new routine that waits aiWaitTime again before it chooses.
        startRoutine(findTarget());
        co_return;
    }
    choosePower();
    WhiteBall* white = m_whiteBall.get();
    glm::vec3 aim = m_targetPos;
    // The pocket's height is replaced by the cue ball's, so the aim point lies level with it.
    if (white) aim.y = white->transform().position().y;
    if (PoolCue* cue = m_cue.get()) {
        cue->setTarget(m_targetBall, aim);
        cue->setPower(m_power);
    }
    if (white) {
        white->setTarget(m_targetBall, aim);
        if (const PoolBall* target = m_targetBall.get())
            white->transform().lookAt(target->transform().position());
    }
    co_await WaitSeconds{1.0f};
    // The cue is fetched again because a pointer taken before the wait may no longer be valid.
    if (PoolCue* cue = m_cue.get()) cue->fireBallRPC();
    m_canFire = true;
}

void AIPlayer::chooseShot() {
    findBallAndPocket();
    findClosestAngleToBall();
}

void AIPlayer::choosePower() {
    // Later steps override earlier ones: a first shot after a foul with two objects on the path
    // goes from 60 to 30 to 100.
    getNomBallsInWay();
    if (foul) m_power = 30.0f;
    // The break, or this player's first shot whatever came before, goes out at full power.
    if (!m_firstShot) {
        m_power = 100.0f;
        m_firstShot = true;
    }
}

void AIPlayer::findClosestAngleToBall() {
    float best = 1000000.0f;
    for (auto& p : m_pockets) {
        const PoolBall* target = m_targetBall.get();
        const PocketTrigger* pocket = p.get();
        const WhiteBall* white = m_whiteBall.get();
        if (!target || !pocket || !white) continue;
        const glm::vec3 toPocket = pocket->transform().position() - target->transform().position();
        const glm::vec3 travel = target->transform().position() - white->transform().position();
        const float lengths = glm::length(toPocket) * glm::length(travel);
        // The angle between the cue ball's travel and the way to the pocket: 0 is a straight shot,
        // 90 a right-angle cut. The clamp keeps a rounding result just above 1 from turning acos
        // into NaN, and a zero length counts as 0 degrees instead of dividing by zero.
        const float angle =
            lengths > 0.0f
                ? glm::degrees(std::acos(std::clamp(glm::dot(toPocket, travel) / lengths, -1.0f, 1.0f)))
                : 0.0f;
        if (angle < best) {
            best = angle;
            m_targetPos = pocket->transform().position();
        }
    }
}

// d0 is the limit on entry and the distance found on return: with 5 passed in and pockets at 7 and
// 3, it becomes 3. If no pocket is nearer, d0 keeps its value and the result is the zero vector,
// so d0 tells the caller whether one was found.
glm::vec3 AIPlayer::findClosestPocketToBall(const PoolBall& pb, float& d0) const {
    glm::vec3 result(0.0f);
    for (auto& p : m_pockets) {
        const PocketTrigger* pocket = p.get();
        if (!pocket) continue;
        const float d = glm::length(pocket->getPosition() - pb.transform().position());
        if (d < d0) {
            result = pocket->getPosition();
            d0 = d;
        }
    }
    return result;
}

void AIPlayer::getNomBallsInWay() {
    const WhiteBall* white = m_whiteBall.get();
    const PoolBall* target = m_targetBall.get();
    // Without a cue ball or a target the count is 0, which gives full power.
    const int n = white && target ? getNomBallsInPath(*white, *target, m_targetPos, white->getRadius()) : 0;
    m_power = n == 3 ? 80.0f : (n == 2 ? 60.0f : 100.0f);
}

int AIPlayer::getNomBallsInWay(glm::vec3 startPos, glm::vec3 targetPos, float radius,
                               std::vector<RaycastHit>& hits) const {
    const glm::vec3 dir = targetPos - startPos;
    std::vector<RaycastHit> found;
    if (glm::length(dir) > 0.0f)
        found = world().physics().sphereCastAll(startPos, radius, dir, glm::length(dir), layerMask);
    // Starts from this sweep's hits and adds the earlier ones whose object name does not recur.
    // With A and B before and B and C now, the count is 2 + 1 = 3.
    int count = static_cast<int>(found.size());
    for (const RaycastHit& previous : hits) {
        const GameObject* before = previous.object.get();
        bool matched = false;
        for (const RaycastHit& now : found)
            if (before && now.object && now.object->name() == before->name()) {
                matched = true;
                break;
            }
        if (!matched) ++count;
    }
    hits = std::move(found);
    return count;
}

int AIPlayer::getNomBallsInPath(const PoolBall& whiteBall, const PoolBall& targetBall, glm::vec3 pocketPos,
                                float radius) const {
    std::vector<RaycastHit> hits;
    // Called only to fill hits with the leg from cue ball to target; its count is dropped, since
    // the second sweep merges both legs and an object found on both is not added twice.
    getNomBallsInWay(whiteBall.transform().position(), targetBall.transform().position(), radius, hits);
    return getNomBallsInWay(targetBall.transform().position(), pocketPos, radius, hits);
}

}  // namespace Baizora
