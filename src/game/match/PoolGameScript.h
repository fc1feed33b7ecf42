#pragma once
// Runs a match: notices a shot being fired and every ball coming to rest, asks the rule set for
// its foul judgement, decides whose turn is next, hands that player the cue ball and the cue, and
// announces the turn. The eight-ball and nine-ball rule sets fill in the four virtual hooks.
#include <cstdint>
#include <string>
#include <vector>

#include "game/players/BasePlayer.h"
#include "game/table/PoolBall.h"
#include "game/table/WhiteBall.h"
#include "host/Component.h"
#include "host/Routine.h"

namespace Baizora {

class PoolGameScript : public Component {
public:
    enum State : std::int32_t { IDLE = 0, ROLLING = 1, DONE_ROLLING = 2 };

    float minBallSpeed = 100.0f;  // copied into every ball's minSpeed at start

    void visitFields(FieldVisitor& v) override;

    void clearWallHit();
    int getNomBallsPocketed() const { return m_ballsPocketed; }

    // Hub handlers.
    void onFireBall() { m_state = ROLLING; }
    void onEnterPocket(const std::string& pocketIndex, Ref<PoolBall> ball);
    void onWhiteBallHitWall(bool hitBall, Ref<PoolBall> ball);
    void onGameStart();
    bool onIsMyTurn(int playerID);

    State state() const { return m_state; }
    bool isGameOver() const { return m_gameover; }
    int playerTurn() const { return m_playerTurn; }
    bool lastShotWasFoul() const { return m_foul; }
    const std::vector<Ref<BasePlayer>>& players() const { return m_players; }
    const Ref<WhiteBall>& whiteBall() const { return m_whiteBall; }

protected:
    void start() override;
    void update() override;
    void onEnable() override;

    virtual void handleFirstBallHitByWhiteBall(const Ref<PoolBall>&) {}
    virtual void enterPocket(const Ref<PoolBall>&) {}
    virtual void changeTurnRPC(bool foul, int turn);
    virtual bool handleFouls() { return true; }

    void handleWhiteInPocket();
    void checkDoneRolling();
    Routine changeTurn(float waitTime);
    BasePlayer* playerInSlot(int slot) const;

    std::vector<Ref<PoolBall>> m_balls;
    Ref<WhiteBall> m_whiteBall;
    State m_state = IDLE;
    int m_playerTurn = 0;
    bool m_whiteEnteredPocket = false;
    bool m_break = false;
    std::string m_foulSTR;
    int m_ballsPocketed = 0;
    Ref<BasePlayer> m_currentPlayer;
    bool m_gameover = false;
    std::vector<Ref<BasePlayer>> m_players;
    bool m_foul = false;
};

}  // namespace Baizora
