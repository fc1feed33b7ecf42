/*
 * Holds the rule hooks of both games, which the base class drives: first contact and pocketing
 * report during the shot, and handleFouls judges once when the balls rest. Eight-ball judges by
 * wall hits and pocketed balls, nine-ball by which ball was struck first. Both leave the verdict
 * in m_foul, which, with the pocket count and the cue-ball flag, decides whether the turn passes.
 */
#include "game/hub/BaseGameManager.h"
#include "game/match/PoolGameScript8Ball.h"
#include "game/match/PoolGameScript9Ball.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

// ---- Eight-ball -------------------------------------------------------------------------------

void PoolGameScript8Ball::enterPocket(const Ref<PoolBall>& ball) {
    if (const PoolBall* b = ball.get()) enterPocketRPC(b->gameObject().name(), m_playerTurn);
}

void PoolGameScript8Ball::enterPocketRPC(const std::string& name, int playerTurn) {
    m_playerTurn = playerTurn;
    GameObject* object = world().find(name).get();
    PoolBall* ball = object && object->activeInHierarchy() ? object->getComponent<PoolBall>().get() : nullptr;
    // An unknown or inactive object, or one without a PoolBall, ends the call here, with
    // m_playerTurn already set.
    if (!ball) return;
    if (ball->ballType == PoolBall::BLACK) {
        m_gameover = true;
        // An empty slot gives an empty name and counts as a loss; otherwise areAllBallsDown at
        // this moment decides.
        const BasePlayer* shooter = playerInSlot(m_playerTurn);
        const std::string name8 = shooter ? shooter->playerName : std::string();
        Hub::gameover(name8 + (shooter && shooter->areAllBallsDown() ? " Wins!" : " Loses!"));
    }
    if (ball == static_cast<PoolBall*>(m_whiteBall.get()))
        m_whiteEnteredPocket = true;
    else if (!ball->pocketed)
        ++m_ballsPocketed;
}

bool PoolGameScript8Ball::handleFouls() {
    int walls = 0;
    // Counts balls, not hits: a ball that touched three cushions adds 1, and a pocketed one adds
    // nothing.
    for (auto& b : m_balls)
        if (const PoolBall* ball = b.get(); ball && !ball->pocketed && ball->hitWall) ++walls;
    bool foulShot = false;
    if (m_whiteEnteredPocket) {
        Hub::showTitleCard(kWhitePocketed);
        foulShot = true;
    }
    bool judgeContact = true;
    if (!m_break) {
        m_break = true;
        if (walls > 3) {
            judgeContact = false;  // a good break is judged by its wall count alone
        } else {
            Hub::showTitleCard(kBreakFoul);
            foulShot = true;
        }
    }
    // Also runs after a weak break: with no wall hits and nothing pocketed, both the break card
    // and this one are shown, this one last.
    if (judgeContact && walls == 0 && m_ballsPocketed == 0) {
        Hub::showTitleCard(kNoContact);
        foulShot = true;
    }
    m_foul = foulShot;
    clearWallHit();
    return foulShot;
}

// ---- Nine-ball --------------------------------------------------------------------------------

int PoolGameScript9Ball::getLowestPoolBall() const {
    return PoolBall::lowestIndexOnTable(world(), m_whiteBall.get());
}

void PoolGameScript9Ball::handleFirstBallHitByWhiteBall(const Ref<PoolBall>& ball) {
    const PoolBall* b = ball.get();
    // Returning before m_touchedBall is set makes handleFouls treat the shot as having struck
    // nothing.
    if (!b) {
        world().log().debug("NUllball");
        return;
    }
    m_touchedBall = true;
    m_ballIndex = b->ballIndex;
    const int lowest = getLowestPoolBall();
    world().log().debug("m_ballIndex" + std::to_string(m_ballIndex) + " getLowesBall() + " +
                        std::to_string(lowest));
    m_foul = m_ballIndex != lowest;
}

void PoolGameScript9Ball::enterPocket(const Ref<PoolBall>& ball) {
    const PoolBall* b = ball.get();
    if (b && b == static_cast<const PoolBall*>(m_whiteBall.get())) {
        m_whiteEnteredPocket = true;
    } else {
        // The total runs through the whole match, while the base class sets m_ballsPocketed back
        // to 0 after each shot.
        ++m_totalBallsPocketed;
        ++m_ballsPocketed;
    }
    const int index = b ? b->ballIndex : -1;
    // The nine is already in the total here: after eight other balls it reads 9 and wins, after
    // four it reads 5 and loses.
    if (index == 9) {
        m_gameover = true;
        const BasePlayer* shooter = playerInSlot(m_playerTurn);
        Hub::gameover((shooter ? shooter->playerName : std::string()) +
                      (m_totalBallsPocketed == 9 ? " Wins!" : " Loses!"));
    }
    world().log().debug("enterPocket" + std::to_string(index) + "  m_totalBallsPocketed " +
                        std::to_string(m_totalBallsPocketed));
}

bool PoolGameScript9Ball::handleFouls() {
    world().log().debug("hitBall" + std::to_string(m_ballIndex));
    // A shot in which the cue ball strikes nothing is a foul as well, shown with the lowest-ball card.
    const bool wrongFirst = m_foul || !m_touchedBall;
    if (wrongFirst) m_foulSTR = kLowestFirst;
    bool result = false;
    if (m_whiteEnteredPocket) {
        // Set here because a legal first contact has left m_foul false, and the base class passes
        // that field on to the next player.
        m_foul = true;
        m_foulSTR = kWhitePocketed;
        Hub::showTitleCard(m_foulSTR);
        result = true;
    } else if (wrongFirst) {
        m_foul = true;
        Hub::showTitleCard(m_foulSTR);
        result = true;
    }
    m_ballIndex = -1;
    m_touchedBall = false;
    return result;
}

}  // namespace Baizora
