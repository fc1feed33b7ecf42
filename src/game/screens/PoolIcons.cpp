/*
 * Fills a row of ball pictures from the scene and keeps it in step with the match. startGame finds
 * the objects named by ball number, remembers their rectangles and tints them. lateUpdate works
 * the window rectangles out again from the remembered ones, and a pocketed ball reported by the
 * hub darkens its icon.
 */
#include "game/screens/PoolIcons.h"

#include "game/hub/BaseGameManager.h"
#include "host/HudLayout.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void PoolIcons::onEnable() {
    subscribe<&PoolIcons::onGameStart>(Hub::onGameStart);
    subscribe<&PoolIcons::onEnterPocket>(Hub::onBallEnterPocket);
    subscribe<&PoolIcons::onPlayerTurn>(Hub::onPlayerTurn);
}

void PoolIcons::onEnterPocket(const std::string&, Ref<PoolBall> ball) {
    enterPocket(ball);
}

Ref<ScreenTexture> PoolIcons::icon(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > m_ballIcons.size()) return {};
    return m_ballIcons[static_cast<std::size_t>(n - 1)];
}

// One-digit numbers get a leading zero: 7 gives GUI/GUI_ball07, 12 gives GUI/GUI_ball12.
std::string PoolIcons::pictureName(int n) {
    return std::string("GUI/GUI_ball") + (n <= 9 ? "0" : "") + std::to_string(n);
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
        // A number with no object keeps its empty slot, so slot n - 1 still belongs to ball n.
        if (!object) continue;
        const std::string picture = pictureName(n);
        world().log().debug("load texture " + picture);
        m_textures[static_cast<std::size_t>(i)] = world().texture(picture);
        Ref<ScreenTexture> screen = object->getComponent<ScreenTexture>();
        m_ballIcons[static_cast<std::size_t>(i)] = screen;
        if (ScreenTexture* s = screen.get()) {
            s->texture = m_textures[static_cast<std::size_t>(i)];
            s->color = kGrey * 0.4f;
            // Both start() and the hub's game start come here. place() overwrites pixelInset with
            // window pixels, so a later run must not record it again; try_emplace leaves the
            // existing entry alone.
            m_reference.try_emplace(n, s->pixelInset);
            place(n);
        }
    }
}

void PoolIcons::moveIcon(int n, float referenceX) {
    if (auto it = m_reference.find(n); it != m_reference.end()) {
        it->second.x = referenceX;
        place(n);
    }
}

void PoolIcons::place(int n) {
    if (!world().screen().shown) return;
    ScreenTexture* s = icon(n).get();
    const auto it = m_reference.find(n);
    if (!s || it == m_reference.end()) return;
    const glm::vec4 r = it->second;
    const Screen& screen = world().screen();
    // The reference y counts up from the bottom but the anchor is the top edge: 650 on the
    // 720-high reference becomes -70.
    s->pixelInset = HudLayout::rect(screen, {0, 1},
                                    {r.x + HudLayout::columnLeft(screen), r.y - HudLayout::kReferenceHeight},
                                    {r.z, r.w});
}

// Every frame, so the strip follows a window that changes size.
void PoolIcons::lateUpdate() {
    if (!world().screen().shown) return leaveFrameHooks();
    for (const auto& [n, r] : m_reference) place(n);
}

void PoolIcons::enterPocket(const Ref<PoolBall>& ball) {
    const PoolBall* b = ball.get();
    if (!b || b->ballType == PoolBall::WHITE) return;
    // Half the tint startGame gave: grey 0.1 at alpha 0.2, down from 0.2 at 0.4.
    if (ScreenTexture* s = icon(b->ballIndex).get()) s->color = kGrey * 0.2f;
}

}  // namespace Baizora
