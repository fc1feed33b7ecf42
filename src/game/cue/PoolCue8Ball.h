#pragma once
// The eight-ball cue: a legal first target is a ball of the player's group, any ball but the 8 on
// an open table, and only the 8 once the group is cleared.
#include "game/cue/PoolCue.h"

namespace Baizora {

class PoolCue8Ball final : public PoolCue {
public:
    bool isBallOkay(const Ref<PoolBall>& ball) override;
};

}  // namespace Baizora
