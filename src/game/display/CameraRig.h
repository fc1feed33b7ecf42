#pragma once
// Moves the main camera between the match's views: the aim view low behind the cue ball, turning
// with the aim; the overview, raised over a long side with the whole table below the HUD's top
// strip; and the view from straight above with the whole table on the screen. A person's turn opens
// in the aim view, the computer's turn and rolling balls in the overview (a person's shot is first
// seen from where it was aimed, until the cue ball has met a ball); V or the "ViewToggle" button
// cycles, and Ctrl with the wheel, + and -, or a two-finger pinch zoom (the plain wheel too when no
// person is aiming). Every change glides over a fraction of a second, with the camera kept inside
// the room and above the table.
#include <array>
#include <string>

#include "game/display/CameraViews.h"
#include "game/table/WhiteBall.h"
#include "host/Component.h"

namespace Baizora {

class CameraRig final : public Component {
public:
    enum View : int { AIM = 0, OVERVIEW = 1, TOP = 2 };

    float transitionSeconds = 0.33f;  // a change of view asked for with V or the button, real time
    // A change the game makes by itself (the rise after a shot, a new turn, the game's end): it often
    // swings the camera a quarter turn round the table, so it glides more slowly.
    float autoTransitionSeconds = 0.6f;
    float zoomPerNotch = 0.9f;        // distance factor of one wheel notch away from the player
    float minZoom = 0.5f, maxZoom = 1.6f;
    float overviewPitch = 55.0f;  // degrees the overview looks down from the horizontal
    // After a shot from the aim view the camera holds still this long, real time, or until this long
    // after the cue ball's first contact with a ball if that comes sooner, then goes to the overview.
    float shotHoldSeconds = 1.0f, afterContactSeconds = 0.4f;
    // The room the renderer builds round the table, from the bed's middle: walls at this half length
    // (x) and half width (z), the ceiling this high above the floor.
    float roomHalfLength = 110.0f, roomHalfWidth = 80.0f, roomHeight = 88.0f;

    void visitFields(FieldVisitor& v) override;

    View view() const { return m_view; }
    // The view's zoom as it stands now (1 as the scene sets it up, smaller nearer).
    float zoom() const { return m_zoom[m_view]; }
    bool inTransition() const { return m_blend < 1.0f; }
    // What the camera keeps clear of, from this scene's table.
    const ViewBounds& bounds() const { return m_bounds; }
    // The next view: all three while nobody's balls roll, the overview and the top view meanwhile.
    void cycleView();
    void zoomBy(float factor);

    // Hub handlers.
    void onPlayerTurn(int playerIndex);
    void onFireBall();
    void onWhiteBallHitBall(bool hitBall, Ref<PoolBall> ball);
    void onBallStop();
    void onGameOver(const std::string& results);
    void onButtonPress(const std::string& buttonID);

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

private:
    void measureTable();
    void setView(View v, float seconds);
    void watchTheTable();
    void glide(float seconds);
    CameraPose poseOf(View v) const;
    bool aiming() const { return m_personsTurn && !m_rolling && !m_over; }

    ViewBounds m_bounds;
    CameraPose m_from, m_shown;
    float m_blend = 1.0f;  // of the transition from m_from, 1 when done
    float m_glideSeconds = 0.33f;
    View m_view = OVERVIEW;
    View m_personView = AIM;      // chosen by a person for their turns
    View m_watchView = OVERVIEW;  // for the computer's turns and rolling balls
    std::array<float, 3> m_zoom{1.0f, 1.0f, 1.0f}, m_zoomGoal{1.0f, 1.0f, 1.0f};
    bool m_personsTurn = false, m_rolling = false, m_over = false;
    bool m_carried = false;  // the cue ball in hand under the pointer: the aim view holds still
    float m_holdLeft = 0.0f;  // of the stillness after a shot from the aim view
    // The overview's fit is a search: kept until the lens, the screen's shape or the zoom changes.
    struct OverviewFit {
        glm::vec4 key{-1.0f};  // field of view, aspect, pitch, zoom
        CameraPose pose;
    };
    mutable OverviewFit m_overviewFit;
    Ref<WhiteBall> m_cueBall;
};

}  // namespace Baizora
