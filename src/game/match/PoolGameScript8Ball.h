#pragma once
// Eight-ball: counts what drops, ends the match on the black ball, and judges each finished shot
// against the white-ball, break and no-contact fouls.
#include "game/match/PoolGameScript.h"

namespace Baizora {

class PoolGameScript8Ball final : public PoolGameScript {
public:
    static constexpr const char* kWhitePocketed = "FOUL - White ball pocketed!";
    static constexpr const char* kBreakFoul = "FOUL - At least 4 balls must hit the wall after a break!";
    static constexpr const char* kNoContact = "FOUL - No balls hit wall, or were pocketed!";

    void enterPocketRPC(const std::string& name, int playerTurn);

protected:
    void handleFirstBallHitByWhiteBall(const Ref<PoolBall>&) override { m_foul = false; }
    void enterPocket(const Ref<PoolBall>& ball) override;
    void changeTurnRPC(bool foul, int turn) override { PoolGameScript::changeTurnRPC(foul, turn); }
    bool handleFouls() override;
};

}  // namespace Baizora
