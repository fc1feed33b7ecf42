#include "game/display/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "game/ButtonIds.h"
#include "game/hub/BaseGameManager.h"
#include "game/players/HumanPlayer.h"
#include "host/Camera.h"
#include "host/Fields.h"
#include "host/GameObject.h"
#include "host/Input.h"
#include "host/TableModel.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

namespace {

// The zoom follows its goal with this time constant: most of the way in a third of a second.
constexpr float kZoomSeconds = 0.08f;
// + and - zoom by this many wheel notches a press.
constexpr float kNotchesPerKey = 2.0f;

}  // namespace

void CameraRig::visitFields(FieldVisitor& v) {
    v.field("transitionSeconds", transitionSeconds, Bounds{0.0, 5.0});
    v.field("autoTransitionSeconds", autoTransitionSeconds, Bounds{0.0, 5.0});
    v.field("zoomPerNotch", zoomPerNotch, Bounds{0.5, 0.99});
    v.field("minZoom", minZoom, Bounds{0.1, 1.0});
    v.field("maxZoom", maxZoom, Bounds{1.0, 5.0});
    v.field("overviewPitch", overviewPitch, Bounds{20.0, 85.0});
    v.field("shotHoldSeconds", shotHoldSeconds, Bounds{0.0, 5.0});
    v.field("afterContactSeconds", afterContactSeconds, Bounds{0.0, 5.0});
    v.field("roomHalfLength", roomHalfLength, Bounds{1.0, 1000.0});
    v.field("roomHalfWidth", roomHalfWidth, Bounds{1.0, 1000.0});
    v.field("roomHeight", roomHeight, Bounds{1.0, 1000.0});
}

void CameraRig::onEnable() {
    subscribe<&CameraRig::onPlayerTurn>(Hub::onPlayerTurn);
    subscribe<&CameraRig::onFireBall>(Hub::onFireBall);
    subscribe<&CameraRig::onWhiteBallHitBall>(Hub::onWhiteBallHitBall);
    subscribe<&CameraRig::onBallStop>(Hub::onBallStop);
    subscribe<&CameraRig::onGameOver>(Hub::onGameOver);
    subscribe<&CameraRig::onButtonPress>(Hub::onButtonPress);
}

void CameraRig::awake() {
    measureTable();
    // The scene's first frame is drawn before the rig's first update: it already shows the overview.
    m_shown = m_from = poseOf(m_view);
    transform().setPositionAndRotation(m_shown.eye, m_shown.rotation);
}

void CameraRig::start() {
    // A table made after the camera woke is measured now.
    measureTable();
}

void CameraRig::measureTable() {
    float bedHeight = 13.4f;
    if (Ref<TableModel> table = world().findFirst<TableModel>()) {
        const float rim = table->cushionWidth + table->railWidth;
        m_bounds.tableHalfExtent = {table->halfLength + rim, table->halfWidth + rim};
        m_bounds.railHeight = table->railHeight;
        bedHeight = table->bedHeight;
    }
    m_bounds.roomMin = {-roomHalfLength, -bedHeight, -roomHalfWidth};
    m_bounds.roomMax = {roomHalfLength, roomHeight - bedHeight, roomHalfWidth};
    m_overviewFit = {};
}

void CameraRig::onPlayerTurn(int playerIndex) {
    m_rolling = false;
    m_personsTurn = HumanPlayer::plays(world(), playerIndex);
    setView(m_personsTurn ? m_personView : m_watchView, autoTransitionSeconds);
}

void CameraRig::onFireBall() {
    m_rolling = true;
    if (m_view != AIM) return;
    if (shotHoldSeconds > 0.0f)
        m_holdLeft = shotHoldSeconds;
    else
        watchTheTable();
}

// To the view the computer's turns and rolling balls are watched from; never the aim view.
void CameraRig::watchTheTable() {
    setView(m_watchView == AIM ? OVERVIEW : m_watchView, autoTransitionSeconds);
}

void CameraRig::onWhiteBallHitBall(bool, Ref<PoolBall>) {
    if (m_holdLeft > 0.0f) m_holdLeft = std::min(m_holdLeft, afterContactSeconds);
}

void CameraRig::onBallStop() {
    m_rolling = false;
}

void CameraRig::onGameOver(const std::string&) {
    m_over = true;
    watchTheTable();
}

void CameraRig::onButtonPress(const std::string& buttonID) {
    if (buttonID == ButtonId::kViewToggle) cycleView();
}

void CameraRig::cycleView() {
    View next = static_cast<View>((m_view + 1) % 3);
    if (next == AIM && (m_rolling || m_over)) next = OVERVIEW;
    if (aiming())
        m_personView = next;
    else
        m_watchView = next;
    setView(next, transitionSeconds);
}

void CameraRig::zoomBy(float factor) {
    m_zoomGoal[m_view] = std::clamp(m_zoomGoal[m_view] * factor, minZoom, maxZoom);
}

void CameraRig::setView(View v, float seconds) {
    m_holdLeft = 0.0f;
    if (v == m_view) return;
    m_view = v;
    glide(seconds);
}

void CameraRig::glide(float seconds) {
    m_from = m_shown;
    m_glideSeconds = seconds;
    m_blend = seconds > 0.0f ? 0.0f : 1.0f;
}

void CameraRig::update() {
    // Only the view moves it: where nobody sees the screen it stays where it started.
    if (!world().screen().shown) return leaveFrameHooks();
    // The menu's demonstration stays in the overview and takes no input.
    if (world().sceneIndex() == 0) return;
    const Input& in = world().input();
    if (in.keyDown(Key::V)) cycleView();
    const float wheel = in.mouseWheel();
    // The plain wheel aims finely while a person aims; with Ctrl (a trackpad's pinch) it zooms.
    if (wheel != 0.0f && (in.key(Key::CTRL) || !aiming())) zoomBy(std::pow(zoomPerNotch, wheel));
    // With 0.9 per notch, a press of plus multiplies the goal by 0.81 and minus by about 1.235, so
    // one undoes the other unless zoomBy clamps.
    if (in.keyDown(Key::PLUS)) zoomBy(std::pow(zoomPerNotch, kNotchesPerKey));
    if (in.keyDown(Key::MINUS)) zoomBy(std::pow(zoomPerNotch, -kNotchesPerKey));
    // Fingers spreading bring the table nearer.
    const float pinch = in.pinch();
    if (pinch > 0.0f && pinch != 1.0f) zoomBy(1.0f / pinch);
}

CameraPose CameraRig::poseOf(View v) const {
    const float zoom = m_zoom[v];
    if (v == AIM && m_cueBall)
        return aimViewPose(m_cueBall->transform().position(), m_cueBall->transform().forward(), zoom);
    const Ref<Camera> camera = gameObject().getComponent<Camera>();
    const float fov = camera ? camera->fieldOfView : 45.0f, aspect = world().screen().aspect();
    if (v == TOP) return topViewPose(m_bounds, fov, aspect, zoom);
    const glm::vec4 key(fov, aspect, overviewPitch, zoom);
    if (key != m_overviewFit.key)
        m_overviewFit = {key, overviewPose(m_bounds, fov, aspect, overviewPitch, zoom)};
    return m_overviewFit.pose;
}

void CameraRig::lateUpdate() {
    const float dt = world().time().unscaledDeltaTime();
    const float follow = 1.0f - std::exp(-dt / kZoomSeconds);
    for (std::size_t i = 0; i < m_zoom.size(); ++i) {
        m_zoom[i] += (m_zoomGoal[i] - m_zoom[i]) * follow;
        if (std::abs(m_zoomGoal[i] - m_zoom[i]) < 1e-4f) m_zoom[i] = m_zoomGoal[i];
    }
    if (!m_cueBall) m_cueBall = world().findFirst<WhiteBall>();
    // The shot just played is watched from where it was aimed, the camera left where it stands.
    if (m_holdLeft > 0.0f) {
        m_holdLeft -= dt;
        if (m_holdLeft > 0.0f) return;
        watchTheTable();
    }
    // A view that followed the ball in hand would carry it away from the finger: hold still while it
    // is carried, then glide to the ball's new place.
    if (m_view == AIM && m_cueBall && m_cueBall->isCarried()) {
        m_carried = true;
        return;
    }
    if (m_carried) {
        m_carried = false;
        glide(transitionSeconds);
    }
    const CameraPose goal = poseOf(m_view);
    if (m_blend < 1.0f) {
        m_blend = std::min(1.0f, m_blend + dt / m_glideSeconds);
        m_shown = blendPoses(m_from, goal, m_blend, m_bounds);
    } else {
        m_shown = {keepClear(goal.eye, m_bounds), goal.rotation, goal.magnification};
    }
    transform().setPositionAndRotation(m_shown.eye, m_shown.rotation);
    if (Ref<Camera> camera = gameObject().getComponent<Camera>()) camera->magnification = m_shown.magnification;
}

}  // namespace Baizora
