/*
 * Keeps a seat's turn state in step with the hub. awake gathers the cue and the balls, onEnable
 * subscribes the handlers, and start sets up the first turn. After that, a reported turn is
 * compared with playerIndex and leads to onMyTurn or notMyTurn, and the group feeds
 * areAllBallsDown, whose answer onMyTurn passes to the cue.
 */
#include "game/players/BasePlayer.h"

#include "game/hub/BaseGameManager.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void BasePlayer::visitFields(FieldVisitor& v) {
    v.field("playerIndex", playerIndex, Bounds::atLeast(0));
    v.field("playerName", playerName);
    v.field("foul", foul);
}

void BasePlayer::awake() {
    m_cue = world().findFirst<PoolCue>();
    m_balls = world().findAll<PoolBall>();
    auto own = gameObject().getComponentsInChildren<WhiteBall>();
    m_ball = own.empty() ? Ref<WhiteBall>() : own.front();
}

void BasePlayer::start() {
    // Replaces whatever awake found among this object's own children with the cue ball of the
    // world.
    m_ball = world().findFirst<WhiteBall>();
    m_myTurn = playerIndex == 0;
    onPlayerTurn(0);
}

void BasePlayer::onEnable() {
    subscribe<&BasePlayer::onGameOver>(Hub::onGameOver);
    subscribe<&BasePlayer::onPlayerTurnEvent>(Hub::onPlayerTurn);
    subscribe<&BasePlayer::onResetPlayer>(Hub::onResetPlayer);
    subscribe<&BasePlayer::onSetStripesOrSolids>(Hub::onSetStripesOrSolids);
    subscribe<&BasePlayer::onGameStart>(Hub::onGameStart);
}

void BasePlayer::onGameOver(const std::string&) {
    m_gameOver = true;
}

void BasePlayer::onGameStart() {
    m_myTurn = playerIndex == 0;
}

void BasePlayer::onPlayerTurn(int pi) {
    if (pi == playerIndex) {
        // Runs before the two flags change, so an override of onMyTurn still sees the values from
        // before this turn.
        onMyTurn();
        m_fired = false;
        m_myTurn = true;
    } else {
        notMyTurn();
        m_myTurn = false;
    }
}

void BasePlayer::onMyTurn() {
    PoolCue* cue = m_cue.get();
    if (!cue) return;
    cue->greaterThen8 = m_greaterThen8;
    cue->areAllBallsDown = areAllBallsDown();
    cue->powerFromSlider = false;
    cue->gameObject().setActive(true);
}

void BasePlayer::onSetStripesOrSolids(int pi, bool greater8) {
    if (pi == playerIndex) m_greaterThen8 = greater8 ? 1 : -1;
}

void BasePlayer::onResetPlayer(int pi) {
    if (pi == playerIndex) onMyTurn();
    // Outside the test on purpose of state: reset runs for the other seats too, while only the
    // named one gets the cue again.
    reset();
}

bool BasePlayer::areAllBallsDown() const {
    // An open table never counts as cleared. Below, an empty reference is treated like a pocketed
    // ball.
    if (m_greaterThen8 == 0) return false;
    bool answer = true;
    for (auto& ref : m_balls) {
        const PoolBall* b = ref.get();
        if (!b || b->pocketed) continue;
        if ((m_greaterThen8 == 1 && b->ballType == PoolBall::STRIPE) ||
            (m_greaterThen8 == -1 && b->ballType == PoolBall::SOLID))
            answer = false;
    }
    return answer;
}

}  // namespace Baizora
