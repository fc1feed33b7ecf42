// A person aiming with a finger or the mouse and firing with the button or Space.
#include <gtest/gtest.h>

#include "game/players/HumanPlayer.h"
#include "host/BoxCollider.h"
#include "host/Collider.h"
#include "host/SphereCollider.h"
#include "support/MatchScene.h"

namespace Baizora::test {
namespace {

// The cue ball's heading in degrees about the vertical, 0 along +z, positive toward +x.
float yaw(const WhiteBall& w) {
    const glm::vec3 f = w.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

struct Human {
    MatchScene s{1};
    HumanPlayer* player() const {
        for (auto& p : s.t.engine->findAll<HumanPlayer>())
            if (p->playerIndex == 0) return p.get();
        return nullptr;
    }
    InputFeeder& input() { return s.t->feed(); }
};

TEST(HumanPlayer, FingerMovingRightTurnsTheCueBallByDistanceTimesSpeedTimesFrameTime) {
    Human h;
    h.input().setPlatform(Platform::ANDROID);
    WhiteBall& ball = *h.s.white();
    h.input().touchDown(0, {640, 400});
    h.s.t.frames(1);  // the touch began: nothing yet
    const float before = yaw(ball);
    h.input().touchMove(0, {640 + 30, 400});
    h.s.t.frames(1);
    EXPECT_NEAR(yaw(ball) - before, 30.0f * 5.0f / 60.0f, 1e-3f);
    h.s.t.frames(5);  // a finger held still does nothing
    EXPECT_NEAR(yaw(ball) - before, 2.5f, 1e-3f);
    h.input().touchMove(0, {640, 400});  // back left: the other way
    h.s.t.frames(1);
    EXPECT_NEAR(yaw(ball) - before, 0.0f, 1e-3f);
}

TEST(HumanPlayer, BottomBandAndBlockingObjectsStopAiming) {
    Human h;
    h.input().setPlatform(Platform::ANDROID);
    WhiteBall& ball = *h.s.white();
    h.input().touchDown(0, {640, 60});  // exactly 60 pixels up: still the band
    h.s.t.frames(1);
    h.input().touchMove(0, {700, 60});
    h.s.t.frames(1);
    EXPECT_NEAR(yaw(ball), 0.0f, 1e-4f);

    // A button panel on the blocking layer under the finger.
    auto panel = h.s.t->createObject("Panel");
    panel->setLayer(5);
    panel->transform().setPosition({0, 20, 0});
    panel->addComponent<BoxCollider>()->size = {200, 1, 200};
    panel->getComponent<BoxCollider>()->setEnabled(false);
    panel->getComponent<BoxCollider>()->setEnabled(true);
    h.input().touchUp(0);
    h.s.t.frames(1);
    h.input().touchDown(0, {640, 400});
    h.s.t.frames(1);
    h.input().touchMove(0, {700, 400});
    h.s.t.frames(1);
    EXPECT_NEAR(yaw(ball), 0.0f, 1e-4f);
}

TEST(HumanPlayer, DesktopAimsOnlyWhileTheLeftButtonIsHeld) {
    Human h;
    WhiteBall& ball = *h.s.white();
    h.input().moveMouse({600, 400});
    h.s.t.frames(1);
    h.input().moveMouse({700, 400});  // no button: nothing
    h.s.t.frames(1);
    EXPECT_NEAR(yaw(ball), 0.0f, 1e-4f);
    h.input().pressMouse(0);
    h.input().moveMouse({800, 400});  // "Mouse X" is a tenth of the pixels moved
    h.s.t.frames(1);
    EXPECT_NEAR(yaw(ball), 100.0f * 0.1f * 5.0f / 60.0f, 1e-3f);
}

TEST(HumanPlayer, ArrowKeysTurnTheCueBallAtATenthOfTheRotationSpeedAndRefreshTheGuide) {
    Human h;
    WhiteBall& ball = *h.s.white();
    const glm::vec3 ghost = h.s.cue->lineRenderer->position(1);
    h.input().moveMouse({640, 10});  // a pointer in the bottom band does not stop the keys
    h.input().pressKey(Key::RIGHT);
    h.s.t.frames(60);  // one second held: 0.1 x 5 degrees
    EXPECT_NEAR(yaw(ball), 0.5f, 1e-3f);
    EXPECT_GT(glm::length(h.s.cue->lineRenderer->position(1) - ghost), 0.01f);  // the guide followed
    h.input().pressKey(Key::LEFT);                                              // both held: they cancel
    h.s.t.frames(30);
    EXPECT_NEAR(yaw(ball), 0.5f, 1e-3f);
    h.input().releaseKey(Key::RIGHT);
    h.s.t.frames(30);
    EXPECT_NEAR(yaw(ball), 0.25f, 1e-3f);
    h.input().releaseKey(Key::LEFT);
    h.s.t.frames(30);
    EXPECT_NEAR(yaw(ball), 0.25f, 1e-3f);
}

TEST(HumanPlayer, FireButtonDuringARollIsIgnoredWhileSpaceIsQueued) {
    Human h;
    auto& gui = h.s.t->scriptedGui();
    gui.clickNext("Fire");
    h.s.t.frames(2);  // clicked in the GUI pass; the cue fires in its next update
    ASSERT_EQ(h.s.white()->m_state, PoolBall::ROLL);
    auto fires = [&] {
        int n = 0;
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
    for (int i = 0; i < 60 * 60 && fires() < 2; ++i) h.s.t.frames(1);
    EXPECT_EQ(fires(), 2);  // carried out once the balls stopped and the cue came back
}

TEST(HumanPlayer, AfterGameOverNoAimingButTheButtonStaysWhileItIsTheTurn) {
    Human h;
    BaseGameManager::gameover("Player 1 Wins!");
    WhiteBall& ball = *h.s.white();
    h.input().pressMouse(0);
    h.input().moveMouse({900, 400});
    h.input().pressKey(Key::SPACE);
    h.s.t.frames(2);
    EXPECT_NEAR(yaw(ball), 0.0f, 1e-4f);
    EXPECT_FALSE(h.s.t->log().contains("FIRE BALL"));
    bool button = false;
    for (auto& w : h.s.t->scriptedGui().drawn()) button |= w.label == "Fire";
    EXPECT_TRUE(button);
}

}  // namespace
}  // namespace Baizora::test
