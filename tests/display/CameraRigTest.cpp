// The match's views on the real eight-ball scene: switching, zoom, the aim view following the aim,
// the top view framing the table on every screen shape, and the camera kept inside the room.
#include <gtest/gtest.h>

#include "game/display/CameraRig.h"
#include "game/screens/TouchButton2.h"
#include "host/Camera.h"
#include "host/RigidBody.h"
#include "host/TableModel.h"
#include "support/MatchScene.h"

namespace Baizora::test {
namespace {

struct Views {
    // One person breaks against the computer.
    explicit Views(glm::ivec2 screen = {1280, 720}) {
        s.t->screen().width = screen.x;
        s.t->screen().height = screen.y;
        s.t->feed().setScreenWidth(screen.x);
        settle();
    }
    CameraRig& rig() const { return *s.t.engine->findFirst<CameraRig>(); }
    Camera& camera() const { return *Camera::main(*s.t.engine); }
    InputFeeder& input() { return s.t->feed(); }
    // Long enough for any transition and zoom to finish.
    void settle() { s.t.frames(45); }
    glm::vec3 eye() const { return camera().transform().position(); }
    glm::vec3 sight() const { return camera().transform().forward(); }

    MatchScene s{1, 1, 1};
};

// Degrees between two directions in the horizontal plane.
float headingGap(glm::vec3 a, glm::vec3 b) {
    const float ha = std::atan2(a.x, a.z), hb = std::atan2(b.x, b.z);
    float d = glm::degrees(std::abs(ha - hb));
    return d > 180.0f ? 360.0f - d : d;
}

TEST(CameraRig, APersonsTurnOpensInTheAimViewAndVAndTheButtonCycleWithAShortGlide) {
    Views v;
    ASSERT_FALSE(v.s.loadError);
    EXPECT_EQ(v.rig().view(), CameraRig::AIM);
    EXPECT_LT(headingGap(v.sight(), v.s.white()->transform().forward()), 0.5f);

    v.input().pressKey(Key::V);
    v.s.t.frames(1);
    v.input().releaseKey(Key::V);
    EXPECT_EQ(v.rig().view(), CameraRig::OVERVIEW);
    // About a third of a second: still on its way after 0.25 s, there by 0.4 s.
    v.s.t.frames(14);
    EXPECT_TRUE(v.rig().inTransition());
    v.s.t.frames(10);
    EXPECT_FALSE(v.rig().inTransition());

    // The on-screen button, clicked as the mouse would.
    Ref<GameObject> button = v.s.t.engine->find("ViewToggle");
    ASSERT_TRUE(button);
    const glm::vec4 zone = button->getComponent<TouchButton2>()->getTouchZone();
    const glm::vec2 middle(zone.x + zone.z / 2.0f, zone.y + zone.w / 2.0f);
    for (CameraRig::View expected : {CameraRig::TOP, CameraRig::AIM}) {
        v.input().placeMouse(middle);
        v.input().pressMouse(0);
        v.s.t.frames(2);
        v.input().releaseMouse(0);
        v.settle();  // the button reports its press at the peak of its flash
        EXPECT_EQ(v.rig().view(), expected);
    }
    EXPECT_LT(headingGap(v.sight(), v.s.white()->transform().forward()), 0.5f)
        << "the button's click did not turn the aim away from the view";
}

TEST(CameraRig, RollingBallsAndTheComputersTurnAreWatchedFromTheOverview) {
    Views v;
    v.s.aimAt({11.1f, 0.5f, 0.0f});
    v.s.cue->setPower(100.0f);
    v.settle();
    const glm::vec3 aimedFrom = v.eye();
    v.s.cue->requestFire();
    v.s.t.frames(2);
    ASSERT_TRUE(v.s.white()->isRolling());
    // The shot is first seen from where it was aimed, the camera standing still, until a little after
    // the cue ball meets the rack.
    EXPECT_EQ(v.rig().view(), CameraRig::AIM);
    EXPECT_EQ(v.eye(), aimedFrom);
    int frames = 2;
    while (v.rig().view() == CameraRig::AIM && frames < 120) {
        v.s.t.frames(1);
        ++frames;
    }
    EXPECT_EQ(v.rig().view(), CameraRig::OVERVIEW);
    EXPECT_LT(frames, 55) << "sooner than the second a shot that meets no ball is held";
    // The rise is slower than a change of view asked for: still on its way after 0.45 s, done by 0.65 s.
    v.s.t.frames(27);
    EXPECT_TRUE(v.rig().inTransition());
    v.s.t.frames(12);
    EXPECT_FALSE(v.rig().inTransition());
    int objectBallsMoving = 0;
    for (auto& b : v.s.t.engine->findAll<PoolBall>()) {
        const float speed = glm::length(b->gameObject().getComponent<RigidBody>()->velocity());
        if (b->ballType != PoolBall::WHITE && speed > 0.5f) ++objectBallsMoving;
    }
    EXPECT_GT(objectBallsMoving, 0) << "the rack was struck before the view rose";
    // The computer's turn, as when the break drops nothing.
    BaseGameManager::playersTurn(1);
    v.settle();
    EXPECT_EQ(v.rig().view(), CameraRig::OVERVIEW);
    // And the person's next turn is back behind the cue ball.
    BaseGameManager::playersTurn(0);
    v.settle();
    EXPECT_EQ(v.rig().view(), CameraRig::AIM);
}

TEST(CameraRig, AShotThatMeetsNoBallIsHeldInTheAimViewForASecond) {
    Views v;
    v.s.aimAt({-30.0f, 0.5f, 0.0f});  // away from the rack, at the head cushion
    v.s.cue->setPower(20.0f);
    v.settle();
    v.s.cue->requestFire();
    v.s.t.frames(2);
    ASSERT_TRUE(v.s.white()->isRolling());
    v.s.t.frames(55);
    EXPECT_EQ(v.rig().view(), CameraRig::AIM);
    v.s.t.frames(5);
    EXPECT_EQ(v.rig().view(), CameraRig::OVERVIEW);
}

TEST(CameraRig, TheAimViewTurnsWithTheAimAsThePersonDrags) {
    Views v;
    WhiteBall& white = *v.s.white();
    const glm::vec3 before = white.transform().forward();
    v.input().placeMouse({300, 400});
    v.input().pressMouse(0);
    for (int f = 1; f <= 30; ++f) {
        v.input().moveMouse({300.0f + 10.0f * static_cast<float>(f), 400.0f});
        v.s.t.frames(1);
        // The camera follows in the same frame: it looks along the aim from behind the ball.
        const glm::vec3 aim = white.transform().forward();
        EXPECT_LT(headingGap(v.sight(), aim), 0.5f) << "frame " << f;
        const glm::vec3 toBall = white.transform().position() - v.eye();
        EXPECT_GT(glm::dot(glm::vec3(toBall.x, 0, toBall.z), aim), 0.0f);
    }
    v.input().releaseMouse(0);
    EXPECT_GT(headingGap(white.transform().forward(), before), 10.0f) << "the drag turned the aim";
}

struct ZoomCase {
    const char* what;
    bool personAiming;
    float expected;  // the zoom's direction: -1 nearer, 0 unchanged, 1 farther
    void (*feed)(InputFeeder&, int frame);
};

// Two fingers either side of the screen's middle, `gap` apart at first and `step` further apart each
// frame; down at frame 0, moving until frame 6, then lifted.
void pinchFingers(InputFeeder& in, int f, float gap, float step) {
    const float now = gap + step * static_cast<float>(f);
    const glm::vec2 left{640.0f - now / 2, 400.0f}, right{640.0f + now / 2, 400.0f};
    if (f == 0) {
        in.touchDown(0, left), in.touchDown(1, right);
    } else if (f < 6) {
        in.touchMove(0, left), in.touchMove(1, right);
    } else if (f == 6) {
        in.touchUp(0), in.touchUp(1);
    }
}

const ZoomCase kZoomCases[] = {
    {"Ctrl and the wheel away", true, -1,
     [](InputFeeder& in, int f) {
         if (f == 0) in.pressKey(Key::CTRL);
         if (f < 3) in.scrollWheel(1.0f);
     }},
    {"Ctrl and the wheel toward the player", true, 1,
     [](InputFeeder& in, int f) {
         if (f == 0) in.pressKey(Key::CTRL);
         if (f < 3) in.scrollWheel(-1.0f);
     }},
    {"the plain wheel aims while a person aims", true, 0,
     [](InputFeeder& in, int f) {
         if (f < 3) in.scrollWheel(1.0f);
     }},
    {"the plain wheel zooms on the computer's turn", false, -1,
     [](InputFeeder& in, int f) {
         if (f < 3) in.scrollWheel(1.0f);
     }},
    {"the + key", true, -1,
     [](InputFeeder& in, int f) {
         if (f == 0) in.pressKey(Key::PLUS);
         if (f == 1) in.releaseKey(Key::PLUS);
     }},
    {"the - key", true, 1,
     [](InputFeeder& in, int f) {
         if (f == 0) in.pressKey(Key::MINUS);
         if (f == 1) in.releaseKey(Key::MINUS);
     }},
    {"two fingers spreading", true, -1, [](InputFeeder& in, int f) { pinchFingers(in, f, 200.0f, 20.0f); }},
    {"two fingers closing", true, 1, [](InputFeeder& in, int f) { pinchFingers(in, f, 400.0f, -20.0f); }},
};

TEST(CameraRig, ZoomComesFromCtrlAndTheWheelTheKeysAndAPinch) {
    for (const ZoomCase& c : kZoomCases) {
        SCOPED_TRACE(c.what);
        Views v;
        if (!c.personAiming) {
            // The computer's turn, as after the person's shot.
            BaseGameManager::playersTurn(1);
            v.settle();
            ASSERT_EQ(v.rig().view(), CameraRig::OVERVIEW);
        }
        const glm::vec3 ball = v.s.white()->transform().position();
        const float distanceBefore = glm::length(v.eye() - ball);
        for (int f = 0; f < 8; ++f) {
            c.feed(v.input(), f);
            v.s.t.frames(1);
        }
        v.input().releaseKey(Key::CTRL);
        v.settle();
        const float zoom = v.rig().zoom();
        const float distance = glm::length(v.eye() - ball);
        if (c.expected == 0) {
            EXPECT_FLOAT_EQ(zoom, 1.0f);
            EXPECT_NEAR(distance, distanceBefore, 1e-3f);
        } else {
            EXPECT_GT((zoom - 1.0f) * c.expected, 0.05f) << zoom;
            EXPECT_GT((distance - distanceBefore) * c.expected, 0.5f) << "the camera moved that way";
        }
    }
}

// Pixels across of a ball at `centre`, seen from the main camera.
float ballPixels(const Views& v, glm::vec3 centre) {
    const glm::vec3 across = -v.camera().transform().right();  // the screen's right
    return glm::length(glm::vec2(v.camera().worldToScreenPoint(centre + across * 0.5f) -
                                 v.camera().worldToScreenPoint(centre - across * 0.5f)));
}

TEST(CameraRig, TheOverviewAndTheTopViewHoldTheWholeTableOnEveryScreenShape) {
    for (CameraRig::View view : {CameraRig::OVERVIEW, CameraRig::TOP})
        for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(800, 600),
                                glm::ivec2(2400, 1080), glm::ivec2(720, 1280)}) {
            SCOPED_TRACE(std::to_string(view) + ": " + std::to_string(size.x) + "x" + std::to_string(size.y));
            Views v(size);
            while (v.rig().view() != view) v.rig().cycleView();
            v.settle();
            const TableModel& table = *v.s.t->findFirst<TableModel>();
            const float rim = table.cushionWidth + table.railWidth;
            const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
            const bool wide = size.x > size.y;
            float least = 1e9f;
            for (float sx : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f}) {
                    const glm::vec3 corner(sx * (table.halfLength + rim), table.railHeight,
                                           sz * (table.halfWidth + rim));
                    const glm::vec3 p = v.camera().worldToScreenPoint(corner);
                    EXPECT_GT(p.z, 0.0f);
                    EXPECT_GE(p.x, 0.0f);
                    EXPECT_LE(p.x, w);
                    EXPECT_GE(p.y, 0.0f);
                    EXPECT_LE(p.y, h);
                    if (view == CameraRig::OVERVIEW && wide) {
                        // Below the strip of ball icons and name plates, and above the FIRE button
                        // and the spin control in the lower corner (100 pixels of 720 each).
                        EXPECT_LT(p.y, h - 100.0f * h / 720.0f);
                        EXPECT_GT(p.y, 95.0f * h / 720.0f);
                    }
                    least = std::min({least, p.x, p.y, w - p.x, h - p.y});
                }
            // And it fills the screen but for the HUD's margins: a corner within 15 % of the screen of
            // its edge (16 % for the overview, whose far rail stands under the top strip).
            EXPECT_LT(least, (view == CameraRig::TOP ? 0.15f : 0.16f) * std::min(w, h));
            // A ball in any corner of the bed at least 16 pixels across at 1280 x 720 (the overview
            // from behind the head end it replaced showed one in a foot corner 13.5 pixels across).
            if (!wide) continue;
            for (float sx : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f}) {
                    const glm::vec3 ball(sx * (table.halfLength - 0.5f), 0.5f, sz * (table.halfWidth - 0.5f));
                    EXPECT_GT(ballPixels(v, ball), 16.0f * std::min(w / 1280.0f, h / 720.0f));
                }
        }
}

TEST(CameraRig, RackBallsAreAtLeastThirtyPixelsAcrossInTheAimViewFromTheHeadSpot) {
    Views v;
    ASSERT_EQ(v.rig().view(), CameraRig::AIM);
    const TableModel& table = *v.s.t->findFirst<TableModel>();
    EXPECT_NEAR(v.s.white()->transform().position().x, -table.halfLength / 2.0f, 0.01f) << "on the head spot";
    int measured = 0;
    for (auto& b : v.s.t.engine->findAll<PoolBall>()) {
        if (b->ballType == PoolBall::WHITE) continue;
        EXPECT_GE(ballPixels(v, b->transform().position()), 30.0f) << b->gameObject().name();
        ++measured;
    }
    EXPECT_EQ(measured, 15);
}

TEST(CameraRig, TheAimViewShowsTheWholeCueBallLowOnScreenAndTheFootRailBelowTheTopStrip) {
    // A view from nearer made the cue ball 170 pixels across at 1280 x 720, a quarter of the
    // screen's height, while the rack stayed small; the foot pockets are what a break aims at.
    for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080), glm::ivec2(800, 600)}) {
        Views v(screen);
        ASSERT_EQ(v.rig().view(), CameraRig::AIM);
        const float height = static_cast<float>(screen.y), scale = height / 720.0f;
        const glm::vec3 across = -v.camera().transform().right();
        const glm::vec3 white = v.s.white()->transform().position();
        const glm::vec3 centre = v.camera().worldToScreenPoint(white);
        const float diameter = glm::length(glm::vec2(v.camera().worldToScreenPoint(white + across * 0.5f) -
                                                     v.camera().worldToScreenPoint(white - across * 0.5f)));
        EXPECT_GT(diameter, 70.0f * scale) << screen.x;
        EXPECT_LT(diameter, 130.0f * scale) << screen.x;
        EXPECT_GT(centre.y - diameter / 2.0f, 0.0f) << "the whole ball on screen, " << screen.x;
        EXPECT_LT(centre.y, height / 3.0f) << "in the lower third, " << screen.x;
        const TableModel& table = *v.s.t->findFirst<TableModel>();
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 pocket =
                v.camera().worldToScreenPoint({table.halfLength, 0.0f, side * table.halfWidth});
            EXPECT_GT(pocket.x, 0.0f) << screen.x;
            EXPECT_LT(pocket.x, static_cast<float>(screen.x)) << screen.x;
            EXPECT_LT(pocket.y, height - 100.0f * scale) << "below the ball strip and name plates, " << screen.x;
        }
    }
}

TEST(CameraRig, TheCameraStaysInsideTheRoomAndAboveTheTable) {
    // The cue ball against each cushion and in the corners, aimed every way, at both zoom limits
    // and through the changes of view, on a wide and a tall screen: every frame's eye is inside the
    // room and clear of the table.
    for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
        Views v(screen);
        const ViewBounds& b = v.rig().bounds();
        const TableModel& table = *v.s.t->findFirst<TableModel>();
        const float x = table.halfLength - 0.5f, z = table.halfWidth - 0.5f;
        int frames = 0;
        auto check = [&] {
            const glm::vec3 e = v.eye();
            EXPECT_TRUE(glm::all(glm::greaterThan(e, b.roomMin)) && glm::all(glm::lessThan(e, b.roomMax)))
                << e.x << " " << e.y << " " << e.z;
            if (std::abs(e.x) < b.tableHalfExtent.x && std::abs(e.z) < b.tableHalfExtent.y) {
                EXPECT_GT(e.y, b.railHeight) << e.x << " " << e.y << " " << e.z;
            }
            ++frames;
        };
        for (glm::vec2 spot : {glm::vec2(-x, 0), glm::vec2(x, 0), glm::vec2(0, z), glm::vec2(0, -z),
                               glm::vec2(-x, -z), glm::vec2(x, z)}) {
            v.s.white()->transform().setPosition({spot.x, 0.5f, spot.y});
            for (int view = 0; view < 3; ++view) {
                v.rig().cycleView();
                for (float zoomSteps : {-12.0f, 12.0f}) {
                    v.input().pressKey(Key::CTRL);
                    v.input().scrollWheel(zoomSteps);
                    v.s.t.frames(1);
                    v.input().releaseKey(Key::CTRL);
                    for (int turn = 0; turn < 12; ++turn) {
                        v.s.white()->transform().rotate({0.0f, 30.0f, 0.0f});
                        for (int f = 0; f < 3; ++f) v.s.t.frames(1), check();
                    }
                }
            }
        }
        EXPECT_GT(frames, 1000);
    }
}

}  // namespace
}  // namespace Baizora::test
