/*
 * Applies the nine-ball rules through the base class's hooks. The first contact compares the
 * struck ball with the lowest one left and records the result in m_foul; each drop updates the
 * counts, and the nine ends the match. handleFouls merges these into one verdict and resets the
 * contact fields for the next shot.
 */
#include "game/match/PoolGameScript9Ball.h"

#include "game/hub/BaseGameManager.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

int PoolGameScript9Ball::getLowestPoolBall() const {
    return PoolBall::lowestIndexOnTable(world(), m_whiteBall.get());
}

void PoolGameScript9Ball::handleFirstBallHitByWhiteBall(const Ref<PoolBall>& ball) {
    const PoolBall* b = ball.get();
    if (!b) {
        world().log().debug("NUllball");
        return;
    }
    m_touchedBall = true;
    m_ballIndex = b->ballIndex;
    const int lowest = getLowestPoolBall();
    world().log().debug("m_ballIndex" + std::to_string(m_ballIndex) + " getLowesBall() + " +
                        std::to_string(lowest));
    // Assigned either way, so a legal contact also clears a foul left by the previous shot. With 3
    // and 7 as the last balls, striking 7 first gives a foul.
    m_foul = m_ballIndex != lowest;
}

void PoolGameScript9Ball::enterPocket(const Ref<PoolBall>& ball) {
    const PoolBall* b = ball.get();
    if (b && b == static_cast<const PoolBall*>(m_whiteBall.get())) {
        m_whiteEnteredPocket = true;
    } else {
        ++m_totalBallsPocketed;
        ++m_ballsPocketed;
    }
    const int index = b ? b->ballIndex : -1;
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
    // A dropped cue ball takes precedence over a wrong first contact, so a shot with both shows a
    // single card.
    if (m_whiteEnteredPocket) {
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
