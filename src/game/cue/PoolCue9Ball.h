#pragma once
// The nine-ball cue: the only legal first target is the lowest-numbered ball on the table.
#include "game/cue/PoolCue.h"

namespace Baizora {

class PoolCue9Ball final : public PoolCue {
public:
    bool isBallOkay(const Ref<PoolBall>& ball) override;
    // The smallest ballIndex among the active balls other than this cue's cue ball; 1000 with none.
    int getLowestPoolBall() const;
};

}  // namespace Baizora
