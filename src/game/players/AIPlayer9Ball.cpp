/*
 * Targets the ball whose name carries the lowest digit, then asks findClosestPocketToBall where to
 * send it.
 */
#include "game/players/AIPlayer9Ball.h"

#include "host/GameObject.h"

namespace Baizora {

void AIPlayer9Ball::findBallAndPocket() {
    int lowest = 10;
    for (auto& ref : m_balls) {
        PoolBall* ball = ref.get();
        if (!ball || ball->ballType == PoolBall::WHITE) continue;
        // The number is the fifth character, so "Ball3" reads as 3. The search starts at 10, above
        // what one digit can give.
        const std::string& name = ball->gameObject().name();
        if (name.size() < 5 || name[4] < '0' || name[4] > '9') continue;  // no number to read
        const int number = name[4] - '0';
        if (number < lowest && !ball->pocketed && ball != static_cast<PoolBall*>(m_whiteBall.get())) {
            m_targetBall = ref;
            lowest = number;
        }
    }
    float d0 = 10000.0f;
    if (const PoolBall* target = m_targetBall.get()) m_targetPos = findClosestPocketToBall(*target, d0);
}

}  // namespace Baizora
