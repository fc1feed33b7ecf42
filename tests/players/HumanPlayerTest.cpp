// A person aiming with a finger or the mouse and firing with the button or Space.
#include <optional>

#include <gtest/gtest.h>

#include "game/hub/BaseGameManager.h"
#include "game/players/HumanPlayer.h"
#include "host/BoxCollider.h"
#include "host/Camera.h"
#include "host/Collider.h"
#include "host/LineRenderer.h"
#include "host/SphereCollider.h"
#include "support/MatchScene.h"

namespace Baizora::test {
namespace {

// The cue ball's heading in degrees about the vertical, 0 along +z, positive toward +x.
float yaw(const WhiteBall& w) {
    // Only the horizontal part of the heading counts. atan2 wraps at 180 degrees, so a difference
    // of two yaws can be off by a full turn and may need bringing back into range.
    const glm::vec3 f = w.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// Each test, and each case inside a loop, builds its own scene, so keys, buttons and aim left over
// from one never reach the next. player() gives null when no person holds seat 0.
struct Human {
    MatchScene s{1};
    HumanPlayer* player() const {
        for (auto& p : s.t.engine->findAll<HumanPlayer>())
            if (p->playerIndex == 0) return p.get();
        return nullptr;
    }
    InputFeeder& input() { return s.t->feed(); }
};

// One kind of aiming input, fed over a second of frames at a frame rate.
struct AimCase {
    const char* what;
    float expectedDegrees;
    // Called before each frame is stepped, with `frame` running from 0 to `frames` inclusive. It
    // is a plain function pointer, so the lambdas below cannot capture and must work everything
    // out from their arguments.
    void (*feed)(InputFeeder&, int frame, int frames);
    Platform platform = Platform::DESKTOP;
};

// The pointer crosses from x 10 to x 1270 of the 1280-pixel screen, at y 400 (above the HUD).
glm::vec2 across(int frame, int frames) {
    // The position depends on the fraction of the second gone by, so the stroke is 1260 pixels
    // long at either frame rate. The cast keeps the division from being done in whole numbers.
    return {10.0f + 1260.0f * static_cast<float>(frame) / static_cast<float>(frames), 400.0f};
}
// 1260 / 1280 * 120 = 118.125 degrees, which stays under the half turn beyond which the test could
// no longer tell left from right.
constexpr float kAcross = 1260.0f / 1280.0f * 120.0f;  // a stroke across the screen turns 120 degrees

const AimCase kAimCases[] = {
    {"left-button drag across the screen, the pointer brought to its start in the press's frame", kAcross,
     [](InputFeeder& in, int f, int n) {
         // The pointer jumps from x 1200 to x 10 in the same frame as the press. Were that jump
         // taken as part of the drag, its 1190 pixels would put the result off by about 112
         // degrees.
         if (f == 0)
             in.placeMouse({1200, 400}), in.moveMouse(across(0, n)), in.pressMouse(0);
         else
             in.moveMouse(across(f, n));
     }},
    {"finger swiped across a phone's screen", kAcross,
     [](InputFeeder& in, int f, int n) {
         if (f == 0)
             in.touchDown(0, across(0, n));
         else
             in.touchMove(0, across(f, n));
     },
     Platform::ANDROID},
    {"right-button drag: a tenth", kAcross * 0.1f,
     [](InputFeeder& in, int f, int n) {
         if (f == 0)
             in.placeMouse(across(0, n)), in.pressMouse(1);
         else
             in.moveMouse(across(f, n));
     }},
    {"two fingers moved together: a tenth", kAcross * 0.1f,
     [](InputFeeder& in, int f, int n) {
         // The second finger stays 150 pixels above the first throughout, so the distance between
         // them does not change and the gesture holds no pinch.
         const glm::vec2 p = across(f, n);
         if (f == 0)
             in.touchDown(0, p), in.touchDown(1, p + glm::vec2(0, 150));
         else
             in.touchMove(0, p), in.touchMove(1, p + glm::vec2(0, 150));
     },
     Platform::ANDROID},
    {"right arrow held a second: 5 degrees", 5.0f,
     [](InputFeeder& in, int f, int n) {
         // Pressed before frame 0 and released before frame n, the key is down for n frames of 1/n
         // second: one second at both rates.
         if (f == 0) in.pressKey(Key::RIGHT);
         if (f == n) in.releaseKey(Key::RIGHT);
     }},
    {"shift and the left arrow held a second: four times as fast, the other way", -20.0f,
     [](InputFeeder& in, int f, int n) {
         // Shift is left down on purpose of the count: releasing the arrow alone has to end the
         // turn. 4 * 5 degrees to the left gives -20.
         if (f == 0) in.pressKey(Key::LEFT), in.pressKey(Key::SHIFT);
         if (f == n) in.releaseKey(Key::LEFT);
     }},
    {"four wheel notches: a quarter degree each", 1.0f,
     [](InputFeeder& in, int f, int) {
         // Notches fall on frames 0, 10, 20 and 30. At 30 frames a second the fourth lands on the
         // last frame fed; at 60 the limit of 40 keeps out those that frames 40, 50 and 60 would
         // add.
         if (f % 10 == 0 && f < 40) in.scrollWheel(1.0f);
     }},
    {"the wheel with Ctrl is the camera's zoom, not aim", 0.0f,
     [](InputFeeder& in, int f, int) {
         // Ctrl stays held while a notch arrives every frame, 31 or 61 in all. Taken as aim at a
         // quarter degree each, they would turn the ball by at least 7.75 degrees.
         if (f == 0) in.pressKey(Key::CTRL);
         in.scrollWheel(1.0f);
     }},
    {"moving the mouse with no button held", 0.0f,
     [](InputFeeder& in, int f, int n) { in.moveMouse(across(f, n)); }},
};

TEST(HumanPlayer, EachAimingInputTurnsAtItsRateAtThirtyAndSixtyFramesASecond) {
    for (const AimCase& c : kAimCases)
        for (int fps : {30, 60}) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << fps << " frames a second");
            Human h;
            h.input().setPlatform(c.platform);
            WhiteBall& ball = *h.s.white();
            const float before = yaw(ball);
            // One frame more than a second's worth, because the stroke's end point and the key
            // releases are fed at f == fps and still need a frame to take effect.
            for (int f = 0; f <= fps; ++f) {
                c.feed(h.input(), f, fps);
                h.s.t.frames(1, 1.0f / static_cast<float>(fps));
            }
            float turned = before - yaw(ball);  // to the right, seen from behind the cue ball
            // Brings the difference to the nearest equivalent within half a turn. For a yaw going
            // from -170 to 72 the raw value is -242; -242 / 360 rounds to -1, and adding 360 gives
            // the true 118.
            turned -= 360.0f * std::round(turned / 360.0f);
            // The fixed part leaves the zero cases a tolerance of 0.02 degrees; the one percent
            // widens it to about 1.2 for a full stroke.
            EXPECT_NEAR(turned, c.expectedDegrees, 0.02f + std::abs(c.expectedDegrees) * 0.01f);
        }
}

TEST(HumanPlayer, ADragBegunOnTheCueBallTurnsFinelyAndOneThatCarriesItInHandDoesNotTurn) {
    for (bool inHand : {false, true}) {
        SCOPED_TRACE(inHand ? "ball in hand" : "no ball in hand");
        Human h;
        WhiteBall& ball = *h.s.white();
        ball.foul = inHand;
        // The pointer has to go down on the ball itself, so its place on the screen is worked out
        // from the camera instead of being written as fixed pixels.
        const glm::vec3 onScreen =
            Camera::main(*h.s.t.engine)->worldToScreenPoint(ball.transform().position());
        const float before = yaw(ball);
        h.input().placeMouse({onScreen.x, onScreen.y});
        h.input().pressMouse(0);
        // The press gets a frame of its own before any movement, so the whole 640 pixels that
        // follow belong to a drag begun on the ball.
        h.s.t.frames(1);
        for (int f = 1; f <= 10; ++f) {
            h.input().moveMouse({onScreen.x + 64.0f * static_cast<float>(f), onScreen.y});
            h.s.t.frames(1);
        }
        // An ordinary drag of this length would turn 640 / 1280 * 120 = 60 degrees; the fine one
        // is expected to turn 6.
        const float coarse = 640.0f / 1280.0f * 120.0f;
        EXPECT_NEAR(before - yaw(ball), inHand ? 0.0f : coarse * 0.1f, 0.05f);
    }
}

TEST(HumanPlayer, BottomBandAndBlockingObjectsStopAiming) {
    Human h;
    h.input().setPlatform(Platform::ANDROID);
    WhiteBall& ball = *h.s.white();
    const float before = yaw(ball);
    h.input().touchDown(0, {640, 60});  // exactly 60 pixels up: still the band
    h.s.t.frames(1);
    // 60 pixels sideways would turn the ball by more than 5 degrees if the touch were accepted.
    h.input().touchMove(0, {700, 60});
    h.s.t.frames(1);
    EXPECT_NEAR(yaw(ball), before, 1e-4f);

    // A button panel on the blocking layer under the finger.
    auto panel = h.s.t->createObject("Panel");
    panel->setLayer(5);
    panel->transform().setPosition({0, 20, 0});
    panel->addComponent<BoxCollider>()->size = {200, 1, 200};
    panel->getComponent<BoxCollider>()->setEnabled(false);
    panel->getComponent<BoxCollider>()->setEnabled(true);
    // Lifting the finger ends the touch that began in the band. The next one starts at y 400, well
    // clear of it, so only the panel is left to stop the aiming.
    h.input().touchUp(0);
    h.s.t.frames(1);
    h.input().touchDown(0, {640, 400});
    h.s.t.frames(1);
    h.input().touchMove(0, {700, 400});
    h.s.t.frames(1);
    EXPECT_NEAR(yaw(ball), before, 1e-4f);
}

TEST(HumanPlayer, ArrowKeysRefreshTheGuideAndWorkWithThePointerInTheBottomBand) {
    Human h;
    const glm::vec3 ghost = h.s.cue->lineRenderer->position(1);
    h.input().moveMouse({640, 10});
    h.input().pressKey(Key::RIGHT);
    h.s.t.frames(60);
    EXPECT_GT(glm::length(h.s.cue->lineRenderer->position(1) - ghost), 0.01f);
    h.input().releaseKey(Key::RIGHT);
    // Read after the release but before another frame runs, so any turning that outlasted the key
    // would show in the next 30 frames.
    const float still = yaw(*h.s.white());
    h.s.t.frames(30);
    EXPECT_NEAR(yaw(*h.s.white()), still, 1e-4f);  // released: it stops
}

TEST(HumanPlayer, TheGuideAndItsRingFollowADragInTheFrameTheCameraDoes) {
    // A frame whose guide lags the cue ball by one shows the line off the ball's heading, and
    // makes the next frame, with the camera already at rest, draw the picture again.
    Human h;
    const LineRenderer& line = *h.s.cue->lineRenderer;
    const LineRenderer& ring = *h.s.cue->ghostRing();
    h.input().placeMouse({600, 400});
    h.input().pressMouse(0);
    h.s.t.frames(1);
    // Each frame moves the pointer 20 pixels, or 1.875 degrees. A guide one frame behind would
    // give a dot product of about 0.99947, far outside the tolerance of 1e-6.
    for (int frame = 1; frame <= 5; ++frame) {
        SCOPED_TRACE(frame);
        h.input().moveMouse({600.0f + 20.0f * static_cast<float>(frame), 400.0f});
        h.s.t.frames(1);
        const glm::vec3 along = glm::normalize(line.position(1) - line.position(0));
        EXPECT_NEAR(glm::dot(along, h.s.white()->transform().forward()), 1.0f, 1e-6f);
        ASSERT_TRUE(ring.gameObject().activeInHierarchy());
        const glm::vec3 eye = Camera::main(*h.s.t.engine)->transform().position();
        const glm::vec3 toEye = glm::normalize(eye - line.position(1));
        // Every point of the ring must lie in the plane through the end of the line that faces the
        // eye. The eye is read after the frame, so a ring built from the previous camera position
        // would be tilted out of it.
        for (int i = 0; i < ring.positionCount(); ++i)
            EXPECT_NEAR(glm::dot(ring.position(i) - line.position(1), toEye), 0.0f, 1e-5f) << i;
    }
}

// The nearest ball the rules allow first, straight ahead of the cue ball, or the foot cushion (+x).
TEST(HumanPlayer, EachTurnBeginsFacingTheNearestLegalBallInLineOrTheFootCushion) {
    {
        SCOPED_TRACE("the break: the apex of the rack");
        Human h;
        // The rack's apex is its ball with the smallest x, the end nearest the cue ball.
        const PoolBall* apex = nullptr;
        for (auto& b : h.s.t.engine->findAll<PoolBall>())
            if (b->ballType != PoolBall::WHITE &&
                (!apex || b->transform().position().x < apex->transform().position().x))
                apex = b.get();
        ASSERT_NE(apex, nullptr);
        const glm::vec3 toApex = apex->transform().position() - h.s.white()->transform().position();
        // A dot product of 0.99999 allows about a quarter of a degree between the heading and the
        // ball.
        EXPECT_GT(glm::dot(h.s.white()->transform().forward(), glm::normalize(toApex)), 0.99999f);
        EXPECT_EQ(h.s.cue->targetBall().get(), apex);
        EXPECT_EQ(h.s.cue->lineRenderer->startColor, PoolCue::kGreen);
    }
    {
        SCOPED_TRACE("only the 8 on an open table: no legal ball, so the foot cushion");
        Human h;
        h.s.keepOnly({"Ball8"});
        h.s.place("Ball8", 0.0f, 0.0f);
        // The first turn began with the full rack in place. Beginning it again makes the aim be
        // chosen from the balls as they now lie.
        BaseGameManager::playersTurn(0);
        h.s.t.frames(1);
        EXPECT_GT(h.s.white()->transform().forward().x, 0.99999f);
    }
    {
        SCOPED_TRACE("a legal ball hidden behind an illegal one: the farther legal ball in line");
        Human h;
        h.s.keepOnly({"Ball8", "Ball1", "Ball2"});
        const glm::vec3 w = h.s.white()->transform().position();
        h.s.place("Ball8", w.x + 4.0f, w.z);  // straight up the table, in front of the 1
        h.s.place("Ball1", w.x + 8.0f, w.z);  // nearer than the 2, but behind the 8
        // 6 along and 6 across is about 8.49 units from the cue ball, against 8 for the 1, so
        // choosing by distance alone would pick the wrong ball.
        h.s.place("Ball2", w.x + 6.0f, w.z + 6.0f);
        BaseGameManager::playersTurn(0);
        h.s.t.frames(1);
        EXPECT_EQ(h.s.cue->targetBall().get(), h.s.ball("Ball2"));
    }
}

TEST(HumanPlayer, UpAndDownArrowKeysSetThePowerWithinTheSlidersRange) {
    Human h;
    PoolCue& cue = *h.s.cue;
    ASSERT_NEAR(cue.powerScalar(), 1.0f, 1e-6f);
    h.input().pressKey(Key::DOWN);
    h.s.t.frames(60);
    EXPECT_NEAR(cue.powerScalar(), 0.5f, 0.02f) << "half of full power a second";
    // Two more seconds at this rate would take off a whole 1.0, more than is left, so the value
    // has to stop at the lower limit.
    h.s.t.frames(120);
    EXPECT_FLOAT_EQ(cue.powerScalar(), cue.minPowerScalar) << "no lower than the slider goes";
    // Down is let go before Up is pressed, so the two never act together.
    h.input().releaseKey(Key::DOWN);
    h.input().pressKey(Key::UP);
    h.s.t.frames(30);
    EXPECT_NEAR(cue.powerScalar(), cue.minPowerScalar + 0.25f, 0.02f);
    h.s.t.frames(120);
    EXPECT_FLOAT_EQ(cue.powerScalar(), 1.0f);
    EXPECT_FLOAT_EQ(h.player()->power(), 1.0f) << "kept as this person's power";
}

TEST(HumanPlayer, EachPersonKeepsTheirPowerAndTheComputerCannotBeSteeredFromTheSlider) {
    MatchScene s(1, 1, 1);
    auto& gui = s.t->scriptedGui();
    HumanPlayer* person = s.t.engine->findFirst<HumanPlayer>().get();
    ASSERT_NE(person, nullptr);
    gui.setNextSlider(0.41f);
    s.t.frames(1);
    EXPECT_NEAR(s.cue->powerScalar(), 0.41f, 1e-6f);
    // A soft shot into the side cushion: the turn goes to the computer.
    const glm::vec3 w = s.white()->transform().position();
    s.aimAt({w.x, w.y, w.z + 5.0f});
    s.hub.clear();
    s.cue->requestFire();
    bool computerAimed = false, slidOnComputersTurn = false;
    // The count caps the wait at 120 seconds of game time, so a turn that never passes fails the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 60 * 120 && person->isMyTurn(); ++i) s.t.frames(1);
    ASSERT_FALSE(person->isMyTurn()) << "the shot should have handed the turn over";
    for (int i = 0; i < 60 * 120 && !person->isMyTurn(); ++i) {
        // The slider is tried once, while the computer is aiming, and compared with the power
        // shown just before. The flag is checked at the end, so the test cannot pass without
        // having tried it.
        if (s.cue->state() == PoolCue::ROTATE && !slidOnComputersTurn) {
            const float shown = s.cue->powerScalar();
            gui.setNextSlider(0.2f);  // a person's finger on the slider during the computer's turn
            s.t.frames(1);
            EXPECT_NEAR(s.cue->powerScalar(), shown, 1e-6f);
            slidOnComputersTurn = true;
        }
        computerAimed = computerAimed || s.cue->powerScalar() != 0.41f;
        s.t.frames(1);
    }
    ASSERT_TRUE(person->isMyTurn());
    EXPECT_TRUE(slidOnComputersTurn);
    EXPECT_TRUE(computerAimed) << "the computer chose its own power";
    EXPECT_NEAR(s.cue->powerScalar(), 0.41f, 1e-6f);
    // After the computer's shot the person's turn begins facing a legal ball, or down the table.
    s.t.frames(1);
    const Ref<PoolBall>& first = s.cue->targetBall();
    // Where the balls lie after the computer's shot is not fixed here, so either way of facing is
    // accepted. With no target ball at all the second check applies.
    if (first && s.cue->wouldBeLegal(first))
        EXPECT_EQ(s.cue->lineRenderer->startColor, PoolCue::kGreen);
    else
        EXPECT_GT(s.white()->transform().forward().x, 0.99999f);
}

// Whether the last GUI pass drew the fire button faded; nothing when it drew none.
std::optional<bool> fireFaded(Human& h) {
    // An empty result differs from both true and false, so a test expecting either one also fails
    // when the button was not drawn.
    for (auto& w : h.s.t->scriptedGui().drawn())
        if (w.label == "Fire") return w.faded;
    return std::nullopt;
}

TEST(HumanPlayer, FireButtonDuringARollIsFadedAndIgnoredWhileSpaceIsQueued) {
    Human h;
    auto& gui = h.s.t->scriptedGui();
    h.s.t.frames(1);
    EXPECT_EQ(fireFaded(h), false) << "while aiming";
    gui.clickNext("Fire");
    h.s.t.frames(2);  // clicked in the GUI pass; the cue fires in its next update
    ASSERT_EQ(h.s.white()->m_state, PoolBall::ROLL);
    EXPECT_EQ(fireFaded(h), true) << "while the balls roll";
    auto fires = [&] {
        int n = 0;
        // The whole line must match, so the line logged by the Space key, which carries the time,
        // is not counted as a shot.
        for (auto& l : h.s.t->log().lines()) n += l == "FIRE BALLWhiteBall" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(fires(), 1);
    gui.clickNext("Fire");  // while rolling: ignored
    h.s.t.frames(2);
    h.input().pressKey(Key::SPACE);  // queued on the cue
    h.s.t.frames(1);
    EXPECT_TRUE(h.s.t->log().contains("FIRE BALL0."));  // the key's own line, with the game time
    EXPECT_EQ(fires(), 1);
    // Stops as soon as the second shot is logged, or after 60 seconds of game time, when the check
    // below fails.
    for (int i = 0; i < 60 * 60 && fires() < 2; ++i) h.s.t.frames(1);
    EXPECT_EQ(fires(), 2);  // carried out once the balls stopped and the cue came back
    for (int i = 0; i < 60 * 60 && h.s.white()->m_state == PoolBall::ROLL; ++i) h.s.t.frames(1);
    // The button is judged from the last GUI pass, so one more frame is run with the ball already
    // at rest.
    h.s.t.frames(1);
    EXPECT_EQ(fireFaded(h), false) << "at rest again";
}

TEST(HumanPlayer, AfterGameOverNoAimingButTheButtonStaysWhileItIsTheTurn) {
    Human h;
    BaseGameManager::gameover("Player 1 Wins!");
    WhiteBall& ball = *h.s.white();
    // A drag and the fire key are both waiting when the next frame runs, so the two frames below
    // would show a turn or a shot if either were still obeyed.
    h.input().pressMouse(0);
    h.input().moveMouse({900, 400});
    h.input().pressKey(Key::SPACE);
    const float before = yaw(ball);
    h.s.t.frames(2);
    EXPECT_NEAR(yaw(ball), before, 1e-4f);
    EXPECT_FALSE(h.s.t->log().contains("FIRE BALL"));
    bool button = false;
    // Only the button's presence matters here, faded or not.
    for (auto& w : h.s.t->scriptedGui().drawn()) button |= w.label == "Fire";
    EXPECT_TRUE(button);
}

}  // namespace
}  // namespace Baizora::test
