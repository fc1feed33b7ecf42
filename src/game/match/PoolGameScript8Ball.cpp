/*
 * Applies the eight-ball rules through the base class's hooks. A dropping ball raises the shot's
 * count or the cue-ball flag, and the black one ends the match at once; when the balls rest,
 * handleFouls weighs these with the wall hits and leaves the verdict in m_foul.
 */
#include "game/match/PoolGameScript8Ball.h"

#include "game/hub/BaseGameManager.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void PoolGameScript8Ball::enterPocket(const Ref<PoolBall>& ball) {
    if (const PoolBall* b = ball.get()) enterPocketRPC(b->gameObject().name(), m_playerTurn);
}

void PoolGameScript8Ball::enterPocketRPC(const std::string& name, int playerTurn) {
    m_playerTurn = playerTurn;
    GameObject* object = world().find(name).get();
    PoolBall* ball = object && object->activeInHierarchy() ? object->getComponent<PoolBall>().get() : nullptr;
    if (!ball) return;
    if (ball->ballType == PoolBall::BLACK) {
        m_gameover = true;
        const BasePlayer* shooter = playerInSlot(m_playerTurn);
        const std::string name8 = shooter ? shooter->playerName : std::string();
        Hub::gameover(name8 + (shooter && shooter->areAllBallsDown() ? " Wins!" : " Loses!"));
    }
    // The cue ball sets only its flag, and a ball already marked as pocketed adds nothing to the
    // count.
    if (ball == static_cast<PoolBall*>(m_whiteBall.get()))
        m_whiteEnteredPocket = true;
    else if (!ball->pocketed)
        ++m_ballsPocketed;
}

bool PoolGameScript8Ball::handleFouls() {
    int walls = 0;
    for (auto& b : m_balls)
        if (const PoolBall* ball = b.get(); ball && !ball->pocketed && ball->hitWall) ++walls;
    bool foulShot = false;
    if (m_whiteEnteredPocket) {
        Hub::showTitleCard(kWhitePocketed);
        foulShot = true;
    }
    bool judgeContact = true;
    // m_break stays true after the first judged shot, so the wall minimum applies to that shot
    // alone.
    if (!m_break) {
        m_break = true;
        if (walls > 3) {
            judgeContact = false;  // a good break is judged by its wall count alone
        } else {
            Hub::showTitleCard(kBreakFoul);
            foulShot = true;
        }
    }
    if (judgeContact && walls == 0 && m_ballsPocketed == 0) {
        Hub::showTitleCard(kNoContact);
        foulShot = true;
    }
    m_foul = foulShot;
    // Cleared after the count, or the next shot would inherit these wall hits.
    clearWallHit();
    return foulShot;
}

}  // namespace Baizora
