#include "game/players/HumanPlayer.h"

#include <cstdio>

#include "game/hub/BaseGameManager.h"
#include "game/screens/SpinControl.h"
#include "host/Camera.h"
#include "host/Fields.h"
#include "host/HudLayout.h"
#include "host/World.h"

namespace Baizora {

void HumanPlayer::visitFields(FieldVisitor& v) {
    BasePlayer::visitFields(v);
    v.field("rotationSpeed", rotationSpeed);
    v.field("fireTexture", fireTexture);
    v.field("layermask", layermask);
    v.field("style0", style0);
}

void HumanPlayer::onEnable() {
    BasePlayer::onEnable();
    subscribe<&HumanPlayer::onButtonPress>(BaseGameManager::onButtonPress);
}

// Firing comes from the GUI fire button and the Space key only; a "Fire" touch button would fire
// a second time on the same click.
void HumanPlayer::onButtonPress(const std::string&) {
}

void HumanPlayer::onMyTurn() {
    BasePlayer::onMyTurn();
    if (PoolCue* cue = m_cue.get()) cue->requestRotateRPC();
}

void HumanPlayer::update() {
    if (!m_myTurn || m_gameOver) return;
    rotateBall();
    turnByKeys();
    if (world().input().keyDown(Key::SPACE)) {
        char line[48];
        std::snprintf(line, sizeof line, "FIRE BALL%g", world().time().time());
        world().log().debug(line);
        if (PoolCue* cue = m_cue.get()) cue->requestFireRPC();
    }
}

void HumanPlayer::rotateBall() {
    const Input& in = world().input();
    float axis = in.mouseAxisX();
    glm::vec2 pointer = in.mousePosition();
    bool active = false;
    const Platform platform = in.platform();
    if (platform == Platform::ANDROID || platform == Platform::IPHONE) {
        axis = 0.0f;
        if (in.touchCount() == 0) {
            active = true;
        } else {
            const Touch& t = in.touch(0);
            pointer = t.position;
            if (t.phase == Touch::Phase::MOVED) {
                axis = t.deltaPosition.x;
                active = true;
            }
        }
    } else {
        active = in.mouseButton(0);
    }
    bool blocked = false;
    if (auto cam = Camera::main(world())) {
        const Ray ray = cam->screenPointToRay(pointer);
        blocked = world().physics().raycast(ray.origin, ray.direction, 1000.0f, layermask).has_value();
    }
    // A point chosen on the spin control is not an aiming stroke.
    if (auto spin = world().findFirst<SpinControl>()) blocked = blocked || spin->holdsPointer(pointer);
    if (!(pointer.y > 60.0f) || blocked || !active) return;
    if (WhiteBall* ball = m_ball.get())
        ball->transform().rotate({0.0f, axis * rotationSpeed * world().time().deltaTime(), 0.0f});
    if (PoolCue* cue = m_cue.get()) cue->requestRotateRPC();
}

void HumanPlayer::turnByKeys() {
    const Input& in = world().input();
    const float direction = (in.key(Key::RIGHT) ? 1.0f : 0.0f) - (in.key(Key::LEFT) ? 1.0f : 0.0f);
    WhiteBall* ball = m_ball.get();
    if (direction == 0.0f || !ball || ball->m_state == PoolBall::ROLL) return;
    constexpr float kKeyInput = 0.1f;
    ball->transform().rotate(
        {0.0f, direction * kKeyInput * rotationSpeed * world().time().deltaTime(), 0.0f});
    if (PoolCue* cue = m_cue.get()) cue->requestRotateRPC();
}

void HumanPlayer::onGui() {
    if (!m_myTurn) return;
    Gui& gui = world().gui();
    gui.setSkin(style0);
    const Screen& screen = world().screen();
    // From the bottom-right corner: 200 pixels in and 6 up, 64 square at 1280 x 720.
    const GuiRect rect = HudLayout::toGui(screen, HudLayout::rect(screen, {1, 0}, {-200, 6}, {64, 64}));
    if (gui.button(rect, "Fire", fireTexture)) {
        const WhiteBall* ball = m_ball.get();
        if (!(ball && ball->m_state == PoolBall::ROLL))
            if (PoolCue* cue = m_cue.get()) cue->requestFireRPC();
    }
}

}  // namespace Baizora
