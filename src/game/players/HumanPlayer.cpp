#include "game/players/HumanPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "game/hub/BaseGameManager.h"
#include "game/screens/SpinControl.h"
#include "host/Camera.h"
#include "host/Fields.h"
#include "host/HudLayout.h"
#include "host/World.h"

namespace Baizora {
namespace {

// Within this many pixels of a 720-pixel-high screen of the cue ball's picture, a finger counts
// as on the ball even when the ball is drawn smaller.
constexpr float kOnBallSlop = 24.0f;

// Turns the cue ball to the right as seen from behind it: clockwise seen from above, which in this
// right-handed world is a negative turn about +y.
void turnRight(WhiteBall& ball, float degrees) {
    ball.transform().rotate({0.0f, -degrees, 0.0f});
}

bool onScreen(const Touch& t) {
    return t.phase != Touch::Phase::ENDED && t.phase != Touch::Phase::CANCELED;
}

}  // namespace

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
    PoolCue* cue = m_cue.get();
    if (!cue) return;
    cue->powerFromSlider = true;
    cue->setPowerScalar(m_power);
    faceFirstTarget();
    cue->requestRotateRPC();
}

void HumanPlayer::update() {
    if (!m_myTurn || m_gameOver) return;
    if (const PoolCue* cue = m_cue.get(); cue && cue->state() == PoolCue::ROTATE)
        m_power = cue->powerScalar();
    rotateBall();
    turnByKeysAndWheel();
    powerByKeys();
    if (world().input().keyDown(Key::SPACE)) {
        char line[48];
        std::snprintf(line, sizeof line, "FIRE BALL%g", world().time().time());
        world().log().debug(line);
        if (PoolCue* cue = m_cue.get()) cue->requestFireRPC();
    }
}

void HumanPlayer::rotateBall() {
    const Input& in = world().input();
    const Pointer press = in.primaryPointer();
    if (press.pressed) m_dragOnBall = pointerOnCueBall(press.position);
    if (!press.down && !press.pressed) m_dragOnBall = false;

    float axis = in.mouseAxisX();
    glm::vec2 pointer = in.mousePosition();
    bool active = false;
    bool fine = m_dragOnBall;
    const Platform platform = in.platform();
    const bool twoFingers = in.touchCount() >= 2 && onScreen(in.touch(0)) && onScreen(in.touch(1));
    if (twoFingers) {
        // Two fingers moving together turn finely; spreading them is the camera's zoom.
        pointer = 0.5f * (in.touch(0).position + in.touch(1).position);
        axis = in.twoFingerMove().x * in.axisUnitsPerPixel();
        active = axis != 0.0f;
        fine = true;
    } else if (platform == Platform::ANDROID || platform == Platform::IPHONE) {
        axis = 0.0f;
        if (in.touchCount() == 0) {
            active = true;
        } else {
            const Touch& t = in.touch(0);
            pointer = t.position;
            if (t.phase == Touch::Phase::MOVED) {
                axis = t.deltaPosition.x * in.axisUnitsPerPixel();
                active = true;
            }
        }
    } else {
        active = in.mouseButton(0) || in.mouseButton(1);
        fine = fine || !in.mouseButton(0);
        // The pointer's way to where it was pressed is no part of the stroke.
        if (in.mouseButtonDown(0) || in.mouseButtonDown(1)) axis = 0.0f;
    }
    // A drag that carries the cue ball in hand places it; it does not aim.
    const WhiteBall* white = m_ball.get();
    if (m_dragOnBall && white && white->foul && !white->isRolling()) return;
    bool blocked = false;
    if (auto cam = Camera::main(world())) {
        const Ray ray = cam->screenPointToRay(pointer);
        blocked = world().physics().raycast(ray.origin, ray.direction, 1000.0f, layermask).has_value();
    }
    // A point chosen on the spin control is not an aiming stroke.
    if (auto spin = world().findFirst<SpinControl>()) blocked = blocked || spin->holdsPointer(pointer);
    // The bottom bar (60 pixels at 1280 x 720, in the HUD's scale) holds the slider and the buttons.
    if (!(pointer.y > 60.0f * HudLayout::scale(world().screen())) || blocked || !active) return;
    if (WhiteBall* ball = m_ball.get())
        turnRight(*ball, axis * rotationSpeed * kReferenceFrameTime * (fine ? kFineFactor : 1.0f));
    if (PoolCue* cue = m_cue.get()) cue->requestRotateRPC();
}

void HumanPlayer::turnByKeysAndWheel() {
    const Input& in = world().input();
    const float keys = (in.key(Key::RIGHT) ? 1.0f : 0.0f) - (in.key(Key::LEFT) ? 1.0f : 0.0f);
    // Ctrl with the wheel is the camera's zoom, as a trackpad's pinch arrives.
    const float notches = in.key(Key::CTRL) ? 0.0f : in.mouseWheel();
    const float faster = in.key(Key::SHIFT) ? kShiftFactor : 1.0f;
    const float degrees =
        (keys * kKeyDegreesPerSecond * world().time().deltaTime() + notches * kWheelDegreesPerNotch) * faster;
    if (degrees != 0.0f) turnBy(degrees);
}

bool HumanPlayer::plays(World& world, int playerIndex) {
    for (const Ref<HumanPlayer>& p : world.findAll<HumanPlayer>())
        if (p->playerIndex == playerIndex) return true;
    return false;
}

void HumanPlayer::powerByKeys() {
    PoolCue* cue = m_cue.get();
    if (!cue || cue->state() != PoolCue::ROTATE) return;
    const Input& in = world().input();
    const float keys = (in.key(Key::UP) ? 1.0f : 0.0f) - (in.key(Key::DOWN) ? 1.0f : 0.0f);
    if (keys == 0.0f) return;
    m_power = std::clamp(cue->powerScalar() + keys * kPowerPerSecond * world().time().deltaTime(),
                         cue->minPowerScalar, 1.0f);
    cue->setPowerScalar(m_power);
}

void HumanPlayer::turnBy(float degrees) {
    WhiteBall* ball = m_ball.get();
    if (!ball || ball->m_state == PoolBall::ROLL) return;
    turnRight(*ball, degrees);
    if (PoolCue* cue = m_cue.get()) cue->requestRotateRPC();
}

bool HumanPlayer::pointerOnCueBall(glm::vec2 pointer) const {
    const WhiteBall* ball = m_ball.get();
    const auto cam = Camera::main(world());
    if (!ball || !cam) return false;
    const glm::vec3 centre = ball->transform().position();
    const glm::vec3 onScreenCentre = cam->worldToScreenPoint(centre);
    if (onScreenCentre.z <= 0.0f) return false;
    const glm::vec3 rim = cam->worldToScreenPoint(centre + cam->transform().right() * ball->getRadius());
    const float drawnRadius = glm::length(glm::vec2(rim) - glm::vec2(onScreenCentre));
    const float slop = kOnBallSlop * static_cast<float>(world().screen().height) / 720.0f;
    return glm::length(pointer - glm::vec2(onScreenCentre)) <= std::max(drawnRadius * 1.25f, slop);
}

void HumanPlayer::faceFirstTarget() {
    WhiteBall* white = m_ball.get();
    PoolCue* cue = m_cue.get();
    if (!white || !cue) return;
    const glm::vec3 from = white->transform().position();
    // A little under the ball's size, so the sweep does not graze the bed or a ball it passes.
    const float radius = white->getRadius() * 0.95f;
    glm::vec3 facing{1.0f, 0.0f, 0.0f};  // the foot cushion: the head end is at -x
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<PoolBall>& ref : world().findAll<PoolBall>()) {
        const PoolBall* b = ref.get();
        if (!b || b == white || b->ballType == PoolBall::WHITE || b->pocketed || !cue->wouldBeLegal(ref))
            continue;
        glm::vec3 to = b->transform().position() - from;
        to.y = 0.0f;
        const float distance = glm::length(to);
        if (distance < 1e-4f || distance >= nearest) continue;
        const auto hit =
            world().physics().sphereCast(from, radius, to / distance, distance + 1.0f, cue->layerMask);
        if (!hit || hit->object.get() != &b->gameObject()) continue;
        nearest = distance;
        facing = to / distance;
    }
    white->transform().setRotation(
        glm::angleAxis(std::atan2(facing.x, facing.z), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void HumanPlayer::onGui() {
    if (!m_myTurn) return;
    Gui& gui = world().gui();
    gui.setSkin(style0);
    const Screen& screen = world().screen();
    // From the bottom-right corner: 200 pixels in and 6 up, 64 square at 1280 x 720.
    const GuiRect rect = HudLayout::toGui(screen, HudLayout::rect(screen, {1, 0}, {-200, 6}, {64, 64}));
    // While the cue ball rolls a click does nothing: the button says so by fading.
    const WhiteBall* ball = m_ball.get();
    const bool rolling = ball && ball->isRolling();
    if (gui.button(rect, "Fire", fireTexture, rolling) && !rolling)
        if (PoolCue* cue = m_cue.get()) cue->requestFireRPC();
}

}  // namespace Baizora
