#include "game/cue/PoolCue8Ball.h"
#include "game/cue/PoolCue9Ball.h"
#include "game/table/WhiteBall.h"
#include "host/World.h"

namespace Baizora {

bool PoolCue8Ball::isBallOkay(const Ref<PoolBall>&) {
    // The aim update has just stored the struck ball as the target; that is the ball judged.
    const PoolBall* b = m_targetBall.get();
    if (!b) return false;
    if (areAllBallsDown) return b->ballType == PoolBall::BLACK;
    if (greaterThen8 == 0) return b->ballType != PoolBall::BLACK;
    if (greaterThen8 == 1) return b->ballType == PoolBall::STRIPE;
    return b->ballType == PoolBall::SOLID;
}

int PoolCue9Ball::getLowestPoolBall() const {
    return PoolBall::lowestIndexOnTable(world(), m_whiteBall.get());
}

bool PoolCue9Ball::isBallOkay(const Ref<PoolBall>& ball) {
    const PoolBall* b = ball.get();
    return b && b->ballIndex == getLowestPoolBall();
}

}  // namespace Baizora
