#pragma once
// Nine-ball: the cue ball must strike the lowest-numbered ball first, dropping the cue ball is a
// foul, and the nine ball wins the match only as the ninth object ball to drop.
#include "game/match/PoolGameScript.h"

namespace Baizora {

class PoolGameScript9Ball final : public PoolGameScript {
public:
    static constexpr const char* kLowestFirst = "FOUL - Failed to hit the lowest ball first!";
    static constexpr const char* kWhitePocketed = "FOUL - White ball pocketed!";

    // The lowest ballIndex among the object balls on the table; 1000 when none is left.
    int getLowestPoolBall() const;

protected:
    void handleFirstBallHitByWhiteBall(const Ref<PoolBall>& ball) override;
    void enterPocket(const Ref<PoolBall>& ball) override;
    void changeTurnRPC(bool foul, int turn) override { PoolGameScript::changeTurnRPC(foul, turn); }
    bool handleFouls() override;

private:
    int m_totalBallsPocketed = 0;
    int m_ballIndex = 0;
    bool m_touchedBall = false;  // the cue ball struck some ball in this shot
};

}  // namespace Baizora
