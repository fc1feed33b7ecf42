#include "game/cue/PoolCue8Ball.h"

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

}  // namespace Baizora
