#include "game/screens/PoolIcons.h"

#include "game/hub/BaseGameManager.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void PoolIcons::onEnable() {
    Hub::onGameStart.subscribe<&PoolIcons::onGameStart>(this);
    Hub::onBallEnterPocket.subscribe<&PoolIcons::onEnterPocket>(this);
    Hub::onPlayerTurn.subscribe<&PoolIcons::onPlayerTurn>(this);
}

void PoolIcons::onDisable() {
    Hub::onGameStart.unsubscribe<&PoolIcons::onGameStart>(this);
    Hub::onBallEnterPocket.unsubscribe<&PoolIcons::onEnterPocket>(this);
    Hub::onPlayerTurn.unsubscribe<&PoolIcons::onPlayerTurn>(this);
}

void PoolIcons::onEnterPocket(const std::string&, Ref<PoolBall> ball) {
    enterPocket(ball);
}

Ref<ScreenTexture> PoolIcons::icon(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > m_ballIcons.size()) return {};
    return m_ballIcons[static_cast<std::size_t>(n - 1)];
}

void PoolIcons::startGame() {
    m_nomBalls = static_cast<int>(world().findAll<PoolBall>().size());
    if (m_nomBalls <= 0) return;
    world().adverts().hideBanner();
    m_ballIcons.assign(static_cast<std::size_t>(m_nomBalls), Ref<ScreenTexture>());
    m_textures.assign(static_cast<std::size_t>(m_nomBalls), TextureRef());
    for (int i = 0; i < m_nomBalls; ++i) {
        const int n = i + 1;
        GameObject* object = world().find(std::to_string(n)).get();
        if (!object) continue;
        const std::string picture = std::string("GUI/GUI_ball") + (n <= 9 ? "0" : "") + std::to_string(n);
        world().log().debug("load texture " + picture);
        m_textures[static_cast<std::size_t>(i)] = world().texture(picture);
        Ref<ScreenTexture> screen = object->getComponent<ScreenTexture>();
        m_ballIcons[static_cast<std::size_t>(i)] = screen;
        if (ScreenTexture* s = screen.get()) {
            s->texture = m_textures[static_cast<std::size_t>(i)];
            s->color = kGrey * 0.4f;
        }
    }
}

void PoolIcons::enterPocket(const Ref<PoolBall>& ball) {
    const PoolBall* b = ball.get();
    if (!b || b->ballType == PoolBall::WHITE) return;
    if (ScreenTexture* s = icon(b->ballIndex).get()) s->color = kGrey * 0.2f;
}

void PoolIcons8Ball::startGame() {
    m_nomBalls = static_cast<int>(world().findAll<PoolBall>().size());
    world().log().debug("poolIcons" + std::to_string(m_nomBalls));
    if (m_nomBalls <= 0) return;
    world().adverts().hideBanner();
    PoolIcons::startGame();
    setTextureOffset(0, 8, kBlack);
    setTextureOffset(8, 0, kBlack);
}

void PoolIcons8Ball::setTextureOffset(int indexOffset, int textureIndex, glm::vec4 c) {
    const int s = textureIndex < 8 ? textureIndex : textureIndex + 2;
    const float x0 = 100.0f + 50.0f * static_cast<float>(s);
    for (int k = 0; k < 7; ++k) {
        const int j = indexOffset + k;
        if (j < 0 || static_cast<std::size_t>(j) >= m_ballIcons.size()) continue;
        if (ScreenTexture* icon = m_ballIcons[static_cast<std::size_t>(j)].get()) {
            icon->pixelInset.x = x0 + 50.0f * static_cast<float>(k);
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
    PoolIcons::enterPocket(ball);
}

void PoolIcons8Ball::setEvenOdd(bool greater8) {
    const int p = m_playerTurn;
    Hub::setStripesOrSolids(p, greater8);
    Hub::setStripesOrSolids(p ^ 1, !greater8);
    setTextureOffset(p != 0 ? 8 : 0, greater8 ? 8 : 0, kGrey);
    setTextureOffset(p == 0 ? 8 : 0, greater8 ? 0 : 8, kGrey);
}

}  // namespace Baizora
