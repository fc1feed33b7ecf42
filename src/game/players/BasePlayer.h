#pragma once
// A seat at the table: whose turn it is, the eight-ball group, the shown name and ball in hand.
// At the start of each of its turns it hands the cue its group data and shows the cue. Human and
// computer players derive from it and take the shots.
#include <string>
#include <vector>

#include "game/cue/PoolCue.h"
#include "game/table/PoolBall.h"
#include "game/table/WhiteBall.h"
#include "host/Component.h"

namespace Baizora {

class BasePlayer : public Component {
public:
    int playerIndex = 0;
    std::string playerName = "Player 1";
    bool foul = true;  // ball in hand for the turn being received

    void visitFields(FieldVisitor& v) override;

    // True when a group is assigned and none of its balls is left on the table.
    bool areAllBallsDown() const;
    Ref<PoolCue> getCue() const { return m_cue; }
    Ref<WhiteBall> getWhiteBall() const { return m_ball; }
    int group() const { return m_greaterThen8; }
    bool isMyTurn() const { return m_myTurn; }
    bool hasFired() const { return m_fired; }
    bool isGameOver() const { return m_gameOver; }

    // Hub handlers.
    void onGameOver(const std::string& results);
    void onPlayerTurnEvent(int pi) { onPlayerTurn(pi); }
    void onResetPlayer(int pi);
    void onSetStripesOrSolids(int pi, bool greater8);
    void onGameStart();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    virtual void notMyTurn() {}
    virtual void onMyTurn();
    virtual void onPlayerTurn(int pi);
    virtual void reset() { m_fired = false; }
    virtual void fireBall() {}

    bool m_fired = false;
    bool m_gameOver = false;
    bool m_myTurn = false;
    Ref<WhiteBall> m_ball;
    Ref<PoolCue> m_cue;
    int m_greaterThen8 = 0;
    std::vector<Ref<PoolBall>> m_balls;
};

}  // namespace Baizora
