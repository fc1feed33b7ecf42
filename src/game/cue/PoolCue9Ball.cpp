/*
 * Judges a shot by comparing the struck ball's ballIndex with the lowest one found at that moment;
 * a null ball fails.
 */
#include "game/cue/PoolCue9Ball.h"

#include "game/table/WhiteBall.h"
#include "host/World.h"

namespace Baizora {

int PoolCue9Ball::getLowestPoolBall() const {
    return PoolBall::lowestIndexOnTable(world(), m_whiteBall.get());
}

bool PoolCue9Ball::isBallOkay(const Ref<PoolBall>& ball) {
    const PoolBall* b = ball.get();
    return b && b->ballIndex == getLowestPoolBall();
}

}  // namespace Baizora
