/*
 * Searches for the shortest ball-to-pocket distance among the balls canUseBall lets through, and
 * leaves the winning pair in m_targetBall and m_targetPos. When nothing qualifies, both keep their
 * previous values.
 */
#include "game/players/AIPlayer8Ball.h"

#include "host/World.h"

namespace Baizora {

bool AIPlayer8Ball::canUseBall(const PoolBall& ball) {
    const int g = m_greaterThen8;
    const bool allDown = areAllBallsDown();
    // The count takes in the cue ball, so 2 means one object ball is left, and if that is the
    // black it may be played whatever the group.
    const std::size_t n = world().findAll<PoolBall>().size();
    bool usable = (g == 0 && ball.ballType != PoolBall::BLACK) ||
                  (g == 1 && ball.ballType == PoolBall::STRIPE) ||
                  (g == -1 && ball.ballType == PoolBall::SOLID);
    if (g != 0 && ball.ballType == PoolBall::BLACK && allDown) usable = true;
    if (n == 2 && ball.ballType == PoolBall::BLACK) usable = true;
    return usable;
}

void AIPlayer8Ball::findBallAndPocket() {
    float best = 1000000.0f;
    for (auto& ref : m_balls) {
        PoolBall* ball = ref.get();
        if (!ball || ball->pocketed || ball == static_cast<PoolBall*>(m_whiteBall.get()) ||
            !canUseBall(*ball))
            continue;
        for (auto& p : m_pockets) {
            const PocketTrigger* pocket = p.get();
            if (!pocket) continue;
            const float d = glm::length(pocket->getPosition() - ball->transform().position());
            // The strict comparison keeps the first pair found when two distances are equal.
            if (d < best) {
                m_targetBall = ref;
                m_targetPos = pocket->getPosition();
                best = d;
            }
        }
    }
}

}  // namespace Baizora
