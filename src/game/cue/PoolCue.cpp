#include "game/cue/PoolCue.h"

#include <algorithm>
#include <cmath>

#include "game/cue/GhostRing.h"
#include "game/hub/BaseGameManager.h"
#include "game/table/WhiteBall.h"
#include "host/AudioSource.h"
#include "host/Camera.h"
#include "host/Fields.h"
#include "host/HudLayout.h"
#include "host/World.h"

namespace Baizora {

namespace {

// A vector too short to have a direction becomes zero instead of being divided by a length near
// zero.
glm::vec3 normalised(glm::vec3 v) {
    return glm::length(v) < 0.00001f ? glm::vec3(0.0f) : v / glm::length(v);
}

// Rotates v by `degrees` about the world vertical; a positive angle turns +z toward +x.
glm::vec3 turn(glm::vec3 v, float degrees) {
    const float a = glm::radians(degrees);
    // At 180 degrees x and z change sign and y is kept.
    return {v.x * std::cos(a) + v.z * std::sin(a), v.y, v.z * std::cos(a) - v.x * std::sin(a)};
}

}  // namespace

void PoolCue::visitFields(FieldVisitor& v) {
    v.field("lineRenderer", lineRenderer);
    v.field("layerMask", layerMask);
    v.field("ballScalarRadius", ballScalarRadius, Bounds::above(0.0));
    v.field("reflectDistance", reflectDistance);
    v.field("angleReflect", angleReflect);
    v.field("power", power, Bounds::atLeast(0.0));
    v.field("poolCueGO", poolCueGO);
    v.field("onHitCueAC", onHitCueAC);
    v.field("minPowerScalar", minPowerScalar, Bounds{0.0, 1.0});
    v.field("skin0", skin0);
}

// Searches from the cue's parent, so it finds nothing while the cue is detached.
Ref<WhiteBall> PoolCue::findWhiteBall() const {
    Transform* parent = transform().parent();
    if (!parent) return {};
    auto found = parent->gameObject().getComponentsInChildren<WhiteBall>();
    return found.empty() ? Ref<WhiteBall>() : found.front();
}

Ref<LineRenderer> PoolCue::guideLine(const std::string& name, float width, glm::vec4 colour) {
    auto object = world().createObject(name, poolCueGO ? &poolCueGO->transform() : nullptr);
    object->transform().setLocalPosition(glm::vec3(0.0f));
    Ref<LineRenderer> line = object->addComponent<LineRenderer>();
    if (LineRenderer* aim = lineRenderer.get()) line->material = aim->material;
    line->setWidth(width, width);
    line->setColors(colour, colour);
    return line;
}

void PoolCue::awake() {
    m_initalPos = transform().localPosition();
    m_initalRot = transform().localRotation();
    m_whiteBall = findWhiteBall();

    // The deflection line hangs under the cue model, so hiding the model hides it too.
    m_lr2 = guideLine("DeflectionLine", 0.1f, kYellow);
    m_lr2->setPositionCount(2);
    // The ghost ball's ring hangs there too; it faces the camera, so it is laid again each frame.
    m_ghost = guideLine("GhostBall", 0.07f, kGhostWhite);
    m_ghost->gameObject().setActive(false);

    if (LineRenderer* aim = lineRenderer.get()) {
        aim->setPositionCount(2);
        if (WhiteBall* ball = m_whiteBall.get()) aim->setPosition(0, ball->transform().position());
    }
}

void PoolCue::onEnable() {
    subscribe<&PoolCue::onBallStop>(BaseGameManager::onBallStop);
    subscribe<&PoolCue::onStartGame>(BaseGameManager::onGameStart);
}

void PoolCue::returnToBall() {
    // Attached first, because the scale, rotation and position set next are relative to the
    // parent.
    if (WhiteBall* ball = m_whiteBall.get()) transform().setParent(&ball->transform(), false);
    transform().setLocalScale(glm::vec3(1.0f));
    transform().setLocalRotation(m_initalRot);
    transform().setLocalPosition(m_initalPos);
}

void PoolCue::onStartGame() {
    m_whiteBall = findWhiteBall();
    returnToBall();
    if (LineRenderer* aim = lineRenderer.get())
        if (WhiteBall* ball = m_whiteBall.get()) aim->setPosition(0, ball->transform().position());
}

void PoolCue::ballStopRPC() {
    m_state = ROTATE;
    returnToBall();
}

void PoolCue::update() {
    if (m_state != ROTATE) return;
    if (GameObject* model = poolCueGO.get()) {
        const float t = std::clamp(m_powerScalar, 0.0f, 1.0f);
        // The model slides back from -0.015 at no power to -0.065 at full power; half power gives
        // -0.04.
        model->transform().setLocalPosition({0.0f, 0.0f, -0.015f + (-0.065f - -0.015f) * t});
    }
    // Aim before firing: when both are requested in one frame, the shot uses the target of the
    // fresh cast.
    if (m_requestRotate) {
        handleRotate();
        m_requestRotate = false;
    }
    if (m_requestFire) {
        fireBallRPC();
        m_requestFire = false;
    }
}

void PoolCue::lateUpdate() {
    if (m_state != ROTATE) return;
    // A player turns the cue ball in an update that may come after this cue's: the guide follows
    // it in the same frame, as the camera does, and not one frame behind. So does a cue ball carried
    // in hand, to where it is put down: nothing else asks for the guide while it is carried.
    const WhiteBall* ball = m_whiteBall.get();
    const bool carried = ball && ball->isCarried();
    if (carried || m_carried) m_requestRotate = true;
    m_carried = carried;
    if (m_requestRotate) {
        handleRotate();
        m_requestRotate = false;
    }
    // The camera rig, made with the table before the cue, has placed the camera for this frame.
    if (LineRenderer* ghost = m_ghost.get(); ghost && ghost->gameObject().activeSelf())
        if (Ref<Camera> camera = Camera::main(world()))
            placeGhostRing(*ghost, m_ghostCentre, m_ghostRadius, camera->transform().position());
}

void PoolCue::handleRotate() {
    WhiteBall* ball = m_whiteBall.get();
    if (!ball || !ball->sphereCollider) return;
    if (GameObject* model = poolCueGO.get()) model->setActive(true);
    const glm::vec3 P = ball->transform().position();
    const float R = ball->sphereCollider->radius * ballScalarRadius;
    // Swept from the cue ball's centre along the way it will leave, squirt included: a sphere of the
    // cue ball's size stops exactly where the cue ball would touch, so the ghost point is the swept
    // centre there, on a cut as on a full hit.
    const glm::vec3 F = ball->launchDirection(ball->transform().forward(), m_tipOffset);
    auto hit = world().physics().sphereCast(P, R, F, 1000.0f, layerMask);
    if (LineRenderer* ghost = m_ghost.get()) ghost->gameObject().setActive(hit.has_value());
    if (!hit) return;
    const glm::vec3 H = hit->point;
    const glm::vec3 N = hit->normal;
    LineRenderer* aim = lineRenderer.get();
    LineRenderer* deflection = m_lr2.get();
    if (aim) aim->setPosition(0, P);
    const glm::vec3 G = P + F * hit->distance;
    if (aim) aim->setPosition(1, G);
    m_ghostCentre = G;
    m_ghostRadius = R;
    if (deflection) deflection->gameObject().setActive(false);
    m_targetBall.reset();
    if (aim) aim->setColors(kYellow, kYellow);

    GameObject* struck = hit->object.get();
    if (!struck || struck->name().find("Ball") == std::string::npos) return;
    m_targetBall = struck->getComponent<PoolBall>();
    const bool legal = isBallOkay(m_targetBall);
    if (aim) aim->setColors(legal ? kGreen : kRed, legal ? kGreen : kRed);
    if (deflection) {
        deflection->setColors(legal ? kBlue : kMagenta, legal ? kBlue : kMagenta);
        deflection->gameObject().setActive(true);
    }
    const glm::vec3 flat{N.x, 0.0f, N.z};
    const glm::vec3 D = normalised(F - 2.0f * glm::dot(F, flat) * flat);
    const glm::vec3 E = H + turn(D, angleReflect) * reflectDistance;
    if (deflection) {
        deflection->setPosition(0, H);
        deflection->setPosition(1, E);
    }
    m_targetPos = E;
}

bool PoolCue::isBallOkay(const Ref<PoolBall>&) {
    return true;
}

bool PoolCue::wouldBeLegal(const Ref<PoolBall>& ball) {
    const Ref<PoolBall> aimed = m_targetBall;
    m_targetBall = ball;
    const bool legal = isBallOkay(ball);
    // Put back because fireBallRPC hands this ball to the cue ball as the shot's target.
    m_targetBall = aimed;
    return legal;
}

void PoolCue::fireBallRPC() {
    m_requestFire = false;
    if (auto source = gameObject().getComponent<AudioSource>()) source->playOneShot(onHitCueAC, 1.0f);
    WhiteBall* ball = m_whiteBall.get();
    if (ball) {
        ball->setTarget(m_targetBall, m_targetPos);
        world().log().debug("FIRE BALL" + ball->gameObject().name());
        // Half power with the default power of 100 gives an impulse of 50 along the ball's forward
        // axis. The tip offset must be passed before it is cleared below.
        ball->_fireBall(ball->transform().forward() * m_powerScalar * power, m_tipOffset);
    }
    m_tipOffset = glm::vec2(0.0f);  // spin is chosen afresh for every shot
    m_state = ROLL;
    if (GameObject* model = poolCueGO.get()) model->setActive(false);
    // Detached so that the rolling ball does not carry the cue along.
    transform().setParent(nullptr, true);
}

void PoolCue::setTipOffset(glm::vec2 tip) {
    // Compared before storing, so setting the same tip again asks for no new cast.
    if (tip != m_tipOffset) m_requestRotate = true;
    m_tipOffset = tip;
}

void PoolCue::setTarget(const Ref<PoolBall>& ball, glm::vec3 p2) {
    if (GameObject* model = poolCueGO.get()) model->setActive(true);
    LineRenderer* aim = lineRenderer.get();
    LineRenderer* deflection = m_lr2.get();
    if (aim) aim->setColors(kGreen, kGreen);
    if (deflection) deflection->setColors(kBlue, kBlue);
    // A chosen shot's line runs to the ball's centre, not to where the cue ball meets it.
    if (LineRenderer* ghost = m_ghost.get()) ghost->gameObject().setActive(false);
    const PoolBall* target = ball.get();
    if (aim) {
        if (WhiteBall* white = m_whiteBall.get()) aim->setPosition(0, white->transform().position());
        if (target) aim->setPosition(1, target->transform().position());
    }
    if (deflection) {
        deflection->gameObject().setActive(true);
        if (target) deflection->setPosition(0, target->transform().position());
        deflection->setPosition(1, p2);
    }
}

void PoolCue::onGui() {
    if (m_state != ROTATE || world().sceneIndex() < 1) return;
    Gui& gui = world().gui();
    gui.setSkin(skin0);
    // Along the bottom edge from the left: 20 pixels in, 400 by 32 at 1280 x 720.
    const Screen& screen = world().screen();
    const GuiRect rect = HudLayout::toGui(screen, HudLayout::rect(screen, {0, 0}, {20, 0}, {400, 32}));
    const float chosen = gui.horizontalSlider(rect, m_powerScalar, minPowerScalar, 1.0f);
    // The slider is drawn either way, but its value is dropped when the player may not set the
    // power.
    if (powerFromSlider) m_powerScalar = chosen;
}

}  // namespace Baizora
