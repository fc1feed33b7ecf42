#pragma once
// The computer opponent of eight-ball: a ball of its own group (any but the black on an open table, the black
// once the group is cleared or when it is the last object ball), the one nearest to a pocket.
#include "game/players/AIPlayer.h"

namespace Baizora {

class AIPlayer8Ball final : public AIPlayer {
protected:
    void findBallAndPocket() override;
    bool canUseBall(const PoolBall& ball) override;
};

}  // namespace Baizora
