#pragma once
// The computer opponent of nine-ball: it always plays the lowest-numbered ball on the table.
#include "game/players/AIPlayer.h"

namespace Baizora {

class AIPlayer9Ball final : public AIPlayer {
protected:
    void findBallAndPocket() override;
};

}  // namespace Baizora
