/*
 * Lays the solids and stripes out as two blocks, black until the groups are known. The first
 * dropped ball that is neither white nor black gives its group to the player whose turn it is, and
 * the hub is told for both players. From then on the left block holds player 0's group and the
 * right one player 1's.
 */
#include "game/screens/PoolIcons8Ball.h"

#include "game/hub/BaseGameManager.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void PoolIcons8Ball::startGame() {
    m_nomBalls = static_cast<int>(world().findAll<PoolBall>().size());
    world().log().debug("poolIcons" + std::to_string(m_nomBalls));
    if (m_nomBalls <= 0) return;
    world().adverts().hideBanner();
    // The base fills m_ballIcons and records the reference rectangles; before that,
    // setTextureOffset would find nothing to move.
    PoolIcons::startGame();
    setTextureOffset(0, 8, kBlack);
    setTextureOffset(8, 0, kBlack);
}

// x0 is on the 1280 x 720 reference screen; the strip's layout scales it.
void PoolIcons8Ball::setTextureOffset(int indexOffset, int textureIndex, glm::vec4 c) {
    // Place 0 starts at x 100 and its seventh icon stands at 400. Place 8 counts as 10 and starts
    // at 600, which leaves a gap between the blocks.
    const int s = textureIndex < 8 ? textureIndex : textureIndex + 2;
    const float x0 = 100.0f + 50.0f * static_cast<float>(s);
    for (int k = 0; k < 7; ++k) {
        const int j = indexOffset + k;
        if (j < 0 || static_cast<std::size_t>(j) >= m_ballIcons.size()) continue;
        if (ScreenTexture* icon = m_ballIcons[static_cast<std::size_t>(j)].get()) {
            moveIcon(j + 1, x0 + 50.0f * static_cast<float>(k));
            icon->color = c;
        }
    }
}

void PoolIcons8Ball::enterPocket(const Ref<PoolBall>& ball) {
    const PoolBall* b = ball.get();
    if (!b || b->ballType == PoolBall::WHITE) return;
    if (b->ballType != PoolBall::BLACK && !m_setEvenOdd) {
        setEvenOdd(b->ballIndex > 8);
        m_setEvenOdd = true;
    }
    // Dimming comes last, because deciding the groups repaints both blocks in kGrey and would undo
    // it.
    PoolIcons::enterPocket(ball);
}

void PoolIcons8Ball::setEvenOdd(bool greater8) {
    const int p = m_playerTurn;
    Hub::setStripesOrSolids(p, greater8);
    Hub::setStripesOrSolids(p ^ 1, !greater8);
    // If player 1 drops ball 11, p is 1 and greater8 is true: icons 9 to 15 go to x 600 here, and
    // the next call puts icons 1 to 7 at x 100.
    setTextureOffset(p != 0 ? 8 : 0, greater8 ? 8 : 0, kGrey);
    setTextureOffset(p == 0 ? 8 : 0, greater8 ? 0 : 8, kGrey);
}

}  // namespace Baizora
