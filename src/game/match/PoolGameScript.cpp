/*
 * Drives a match as a small state machine fed by hub events and the frame update. A fired shot
 * sets ROLLING; update then polls the balls until they rest, asks handleFouls for a verdict, picks
 * the next slot and starts changeTurn, which hands over cue ball and cue through changeTurnRPC.
 * The rule set's hooks fill m_foul, m_ballsPocketed and m_whiteEnteredPocket during the shot, and
 * checkDoneRolling reads them once at its end.
 */
#include "game/match/PoolGameScript.h"

#include "game/hub/BaseGameManager.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void PoolGameScript::visitFields(FieldVisitor& v) {
    v.field("minBallSpeed", minBallSpeed, Bounds::atLeast(0.0));
}

void PoolGameScript::onEnable() {
    subscribe<&PoolGameScript::onFireBall>(Hub::onFireBall);
    subscribe<&PoolGameScript::onEnterPocket>(Hub::onBallEnterPocket);
    subscribe<&PoolGameScript::onWhiteBallHitWall>(Hub::onWhiteBallHitBall);
    subscribe<&PoolGameScript::onGameStart>(Hub::onGameStart);
    subscribe<&PoolGameScript::onIsMyTurn>(Hub::onIsMyTurn);
}

void PoolGameScript::start() {
    m_balls = world().findAll<PoolBall>();
    m_whiteBall = world().findFirst<WhiteBall>();
    for (auto& b : m_balls)
        if (PoolBall* ball = b.get()) ball->minSpeed = minBallSpeed;
    // The hub's game-start event calls this as well; each run rebuilds m_players from the players
    // then in the scene.
    onGameStart();
}

void PoolGameScript::onGameStart() {
    auto found = world().findAll<BasePlayer>();
    if (found.size() >= 2) {
        // Slot i holds the player whose playerIndex is i; the templates give 0 to n-1.
        m_players.assign(found.size(), Ref<BasePlayer>());
        // The slot follows playerIndex, not the order of the search. An index outside 0 to n-1 is
        // skipped, so a slot can stay empty and playerInSlot has to be checked for null.
        for (auto& p : found)
            if (p->playerIndex >= 0 && static_cast<std::size_t>(p->playerIndex) < m_players.size())
                m_players[static_cast<std::size_t>(p->playerIndex)] = p;
    } else {
        m_players = found;
    }
    Hub::playersTurn(0);
}

void PoolGameScript::onWhiteBallHitWall(bool hitBall, Ref<PoolBall> ball) {
    if (!hitBall) handleFirstBallHitByWhiteBall(ball);
}

void PoolGameScript::onEnterPocket(const std::string&, Ref<PoolBall> ball) {
    enterPocket(ball);
}

bool PoolGameScript::onIsMyTurn(int playerID) {
    const BasePlayer* current = m_currentPlayer.get();
    return current && current->playerIndex == playerID;
}

void PoolGameScript::update() {
    if (m_state == DONE_ROLLING) {
        if (m_gameover) return;
        // The cue ball comes back only in DONE_ROLLING, a frame after checkDoneRolling has used
        // m_whiteEnteredPocket to pass the turn; clearing the flag earlier would lose that.
        handleWhiteInPocket();
    }
    if (m_state == ROLLING && !m_gameover) checkDoneRolling();
}

void PoolGameScript::handleWhiteInPocket() {
    if (!m_whiteEnteredPocket) return;
    m_whiteEnteredPocket = false;
    if (WhiteBall* white = m_whiteBall.get()) white->reset();
}

BasePlayer* PoolGameScript::playerInSlot(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_players.size()) return nullptr;
    return m_players[static_cast<std::size_t>(slot)].get();
}

void PoolGameScript::checkDoneRolling() {
    for (auto& b : m_balls) {
        const PoolBall* ball = b.get();
        // Inactive balls and empty references are passed over, otherwise a ball taken off the
        // table could keep the shot from ending.
        if (ball && ball->m_state != PoolBall::DONE && ball->gameObject().activeInHierarchy()) return;
    }
    world().log().debug("doneRolling!");
    float waitTime = 0.0f;
    // Judged before anything is reset, since handleFouls reads this shot's counters and sets the
    // m_foul tested below.
    if (handleFouls()) {
        Hub::foul("");
        waitTime = 2.0f;
    }
    Hub::ballStopped();
    m_state = DONE_ROLLING;
    if ((m_ballsPocketed == 0 || m_whiteEnteredPocket || m_foul) && m_players.size() >= 2) {
        // Flips between 0 and 1. A shot that pockets one ball without a foul skips this and the
        // shooter stays on; one that pockets nothing turns 0 into 1.
        m_playerTurn ^= 1;
        m_currentPlayer = m_players[static_cast<std::size_t>(m_playerTurn) % m_players.size()];
    }
    startRoutine(changeTurn(waitTime));
    m_ballsPocketed = 0;
}

Routine PoolGameScript::changeTurn(float waitTime) {
    co_await WaitSeconds{waitTime};
    // Tested after the wait, so a match that has ended by then gets no further turn.
    if (!m_gameover) changeTurnRPC(m_foul, m_playerTurn);
}

void PoolGameScript::changeTurnRPC(bool foul, int turn) {
    m_foul = foul;
    m_playerTurn = turn;
    BasePlayer* current = playerInSlot(turn);
    m_currentPlayer = current ? current->ref<BasePlayer>() : Ref<BasePlayer>();
    if (current) current->foul = foul;

    glm::vec3 P(0.0f);
    bool hadBall = false;
    if (WhiteBall* old = m_whiteBall.get()) {
        // The old ball's position is read before the switch, so the next player's cue ball appears
        // where the last one lay. If both players share one ball, it is merely switched off and on
        // again.
        P = old->transform().position();
        hadBall = true;
        world().log().debug("disable whiteBall" + old->gameObject().name());
        old->gameObject().setActive(false);
    }
    m_whiteBall = current ? current->getWhiteBall() : Ref<WhiteBall>();
    if (WhiteBall* ball = m_whiteBall.get()) {
        ball->gameObject().setActive(true);
        if (hadBall) ball->transform().setPosition(P);
        world().log().debug("enable whiteBall" + ball->gameObject().name());
        ball->clear();
        ball->setPoolCue(current->getCue());
        ball->foul = m_foul;
    }
    const BasePlayer* named = playerInSlot(m_playerTurn);
    Hub::showTitleCard((named ? named->playerName : std::string()) + " turn!");
    Hub::playersTurn(m_playerTurn);
}

void PoolGameScript::clearWallHit() {
    for (auto& b : m_balls)
        if (PoolBall* ball = b.get()) ball->hitWall = false;
}

}  // namespace Baizora
