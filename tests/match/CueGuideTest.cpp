// The aiming guide on the real table: ghost point, deflection line and the colours of legality.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/gui/ScriptedGui.h"
#include "game/cue/GhostRing.h"
#include "game/cue/PoolCue9Ball.h"
#include "host/Camera.h"
#include "host/LineRenderer.h"
#include "support/MatchScene.h"

namespace Baizora::test {
namespace {

constexpr float kTol = 1e-3f;

void expectColours(const PoolCue& cue, glm::vec4 aim, glm::vec4 deflection, const char* what) {
    EXPECT_EQ(cue.lineRenderer->startColor, aim) << what;
    EXPECT_EQ(cue.lineRenderer->endColor, aim) << what;
    EXPECT_EQ(cue.deflectionLine()->startColor, deflection) << what;
}

TEST(CueGuide, StraightShotShowsTheGhostPointAndADeflectionLineStraightOn) {
    MatchScene s(1);
    ASSERT_FALSE(s.loadError);
    s.place("Ball1", 0.0f, 0.0f);
    s.white()->transform().setPosition({-6.0f, 0.5f, 0.0f});
    s.aimAt({0, 0.5f, 0});
    const PoolCue& cue = *s.cue;
    // The cue ball would touch Ball1 with its centre one diameter short of Ball1's centre.
    EXPECT_NEAR(cue.lineRenderer->position(1).x, -1.0f, kTol);
    EXPECT_NEAR(cue.lineRenderer->position(0).x, -6.0f, kTol);
    // The deflection line runs from the contact point straight on, as long as the table sets it.
    EXPECT_NEAR(cue.deflectionLine()->position(0).x, -0.5f, kTol);
    EXPECT_NEAR(cue.deflectionLine()->position(1).x, -0.5f + cue.reflectDistance, kTol);
    EXPECT_NEAR(cue.deflectionLine()->position(1).z, 0.0f, kTol);
    EXPECT_EQ(cue.targetBall().get(), s.ball("Ball1"));
    EXPECT_TRUE(cue.deflectionLine()->gameObject().activeInHierarchy());
    expectColours(cue, PoolCue::kGreen, PoolCue::kBlue, "open table, Ball1");
}

TEST(CueGuide, WithSideTheGuideFollowsTheSquirtedCueBallToWhereItMeetsTheBall) {
    // Struck right of centre the cue ball squirts left of the stroke (PhysicsSettings::squirtAngle);
    // the guide is drawn along that path, so the ghost point is where the cue ball really meets Ball1,
    // and the aimed ball is still sent down the deflection line.
    for (float side : {0.5f, -0.5f}) {
        MatchScene s(1);
        s.place("Ball1", 0.0f, 0.0f);
        s.white()->transform().setPosition({-6.0f, 0.5f, 0.0f});
        s.aimAt({0, 0.5f, 0});
        const glm::vec3 P = s.white()->transform().position();
        s.cue->setTipOffset({side, 0.0f});  // redraws the guide on the next frame
        s.t.frames(1);
        const PoolCue& cue = *s.cue;
        const glm::vec3 G = cue.lineRenderer->position(1);
        const glm::vec3 launch = s.white()->launchDirection({1.0f, 0.0f, 0.0f}, {side, 0.0f});
        // Away from the side struck: the right of a stroke along +x is +z.
        EXPECT_LT(launch.z * side, -0.01f) << side;
        EXPECT_NEAR(glm::length(glm::cross(glm::normalize(G - P), launch)), 0.0f, kTol) << side;
        ASSERT_EQ(cue.targetBall().get(), s.ball("Ball1")) << side;
        const glm::vec3 E = cue.targetPos();

        s.cue->setPower(10.0f);  // 20 units/s: 0.08 units a physics step
        s.cue->requestFire();
        glm::vec3 atContact{0.0f};
        for (int i = 0; i < 240 && atContact == glm::vec3(0.0f); ++i) {
            s.t.frames(1, 1.0f / 240.0f);
            const glm::vec3 w = s.white()->transform().position();
            if (glm::length(w - s.ball("Ball1")->transform().position()) < 1.01f) atContact = w;
        }
        ASSERT_NE(atContact, glm::vec3(0.0f)) << side;
        EXPECT_NEAR(atContact.z, G.z, 0.01f) << side << ": across the line of the stroke";
        EXPECT_NEAR(atContact.x, G.x, 0.1f) << side << ": along it, within a physics step's travel";
        s.t.frames(2, 1.0f / 240.0f);
        const glm::vec3 v = s.ball("Ball1")->rigidbody()->velocity();
        const glm::vec3 toE = E - s.ball("Ball1")->transform().position();
        EXPECT_NEAR(glm::degrees(std::atan2(v.z, v.x)), glm::degrees(std::atan2(toE.z, toE.x)), 1.0f) << side;
    }
}

TEST(CueGuide, AGhostBallRingOfTheCueBallsSizeFacesTheCameraWhereTheAimLineEnds) {
    MatchScene s(1);
    s.place("Ball1", 0.0f, 0.0f);
    s.white()->transform().setPosition({-6.0f, 0.5f, 0.0f});
    s.aimAt({0.0f, 0.5f, 0.3f});  // a thin cut
    s.t.frames(30);                // the view settled behind the new aim
    const PoolCue& cue = *s.cue;
    const LineRenderer& ring = *cue.ghostRing();
    ASSERT_TRUE(ring.gameObject().activeInHierarchy());
    const glm::vec3 G = cue.lineRenderer->position(1);
    const glm::vec3 eye = Camera::main(*s.t.engine)->transform().position();
    ASSERT_EQ(ring.positionCount(), kGhostRingPoints);
    EXPECT_EQ(ring.position(0), ring.position(kGhostRingPoints - 1)) << "closed";
    for (int i = 0; i < ring.positionCount(); ++i) {
        const glm::vec3 p = ring.position(i);
        EXPECT_NEAR(glm::distance(p, G), 0.5f, kTol) << i;
        EXPECT_NEAR(glm::dot(p - G, glm::normalize(eye - G)), 0.0f, kTol) << i << ": across the line of sight";
    }

    s.cue->setTarget(cue.targetBall(), {3.0f, 0.5f, 0.0f});  // the computer's chosen shot
    EXPECT_FALSE(ring.gameObject().activeSelf());
    s.aimAt({0.0f, 0.5f, 0.3f});
    s.t.frames(1);
    EXPECT_TRUE(ring.gameObject().activeSelf());
    s.cue->setPower(10.0f);
    s.cue->requestFire();
    s.t.frames(1);
    EXPECT_FALSE(ring.gameObject().activeInHierarchy()) << "hidden with the cue while balls roll";
}

TEST(CueGuide, CushionGivesAYellowLineAndNoTarget) {
    MatchScene s(1);
    s.white()->transform().setPosition({-15.0f, 0.5f, 0.0f});
    s.aimAt({-15.0f, 0.5f, 10.0f});  // straight at the top cushion
    const PoolCue& cue = *s.cue;
    // The cushion's nose, 0.635 of a diameter above the bed, stops the cue ball's centre
    // sqrt(0.5^2 - 0.135^2) = 0.481 short of the nose line.
    EXPECT_NEAR(cue.lineRenderer->position(1).z, 11.11f - 0.481f, 0.01f);
    EXPECT_FALSE(cue.targetBall());
    EXPECT_FALSE(cue.deflectionLine()->gameObject().activeInHierarchy());
    EXPECT_EQ(cue.lineRenderer->startColor, PoolCue::kYellow);
}

TEST(CueGuide, EightBallColoursFollowTheGroup) {
    struct Case {
        int group;
        bool allDown;
        const char* target;
        bool legal;
    } cases[] = {
        {0, false, "Ball8", false}, {0, false, "Ball3", true},  {1, false, "Ball3", false},
        {1, false, "Ball12", true}, {1, false, "Ball8", false}, {-1, true, "Ball8", true},
        {1, true, "Ball12", false},
    };
    for (const Case& c : cases) {
        MatchScene s(1);
        s.place(c.target, 0.0f, 5.0f);
        s.white()->transform().setPosition({-6.0f, 0.5f, 5.0f});
        s.cue->greaterThen8 = c.group;
        s.cue->areAllBallsDown = c.allDown;
        s.aimAt({0, 0.5f, 5.0f});
        ASSERT_EQ(s.cue->targetBall().get(), s.ball(c.target)) << c.target;
        if (c.legal)
            expectColours(*s.cue, PoolCue::kGreen, PoolCue::kBlue, c.target);
        else
            expectColours(*s.cue, PoolCue::kRed, PoolCue::kMagenta, c.target);
    }
}

TEST(CueGuide, NineBallOnlyTheLowestBallIsLegal) {
    MatchScene s(2);
    ASSERT_FALSE(s.loadError);
    for (const char* gone : {"Ball1", "Ball2", "Ball4", "Ball6", "Ball7", "Ball8"})
        s.t->destroy(s.ball(gone)->gameObject());
    s.t.frames(1);
    s.place("Ball5", 0.0f, 5.0f);
    s.place("Ball3", 0.0f, -5.0f);
    s.white()->transform().setPosition({-6.0f, 0.5f, 5.0f});
    s.aimAt({0, 0.5f, 5.0f});
    expectColours(*s.cue, PoolCue::kRed, PoolCue::kMagenta, "Ball5 with Ball3 up");
    s.t->destroy(s.ball("Ball3")->gameObject());
    s.t.frames(1);
    s.aimAt({0, 0.5f, 5.0f});
    expectColours(*s.cue, PoolCue::kGreen, PoolCue::kBlue, "Ball5 lowest");
}

TEST(CueGuide, PowerSliderFireAndReturn) {
    MatchScene s(1);
    auto& gui = s.t->scriptedGui();
    auto slider = [&]() -> const ScriptedGui::Widget* {
        for (auto& w : gui.drawn())
            if (w.kind == ScriptedGui::Widget::Kind::SLIDER) return &w;
        return nullptr;
    };
    ASSERT_TRUE(slider());  // the power slider while aiming, in a match scene
    EXPECT_FLOAT_EQ(slider()->rect.y, 720.0f - 32.0f);
    gui.setNextSlider(0.5f);
    s.t.frames(1);
    EXPECT_FLOAT_EQ(s.cue->powerScalar(), 0.5f);
    gui.setNextSlider(0.01f);  // clamped to the slider's low end
    s.t.frames(1);
    EXPECT_FLOAT_EQ(s.cue->powerScalar(), 0.125f);

    s.aimAt({0, 0.5f, 0});
    s.cue->setPower(50.0f);  // half of the cue's power: launch at 50 units/s
    s.cue->requestFire();
    s.t.frames(1);
    EXPECT_TRUE(s.t->log().contains("FIRE BALLWhiteBall"));
    EXPECT_EQ(s.cue->state(), PoolCue::ROLL);
    EXPECT_FALSE(slider());  // no slider during the roll
    EXPECT_FALSE(s.cue->poolCueGO->activeSelf());
    EXPECT_EQ(s.cue->transform().parent(), nullptr);

    s.cue->requestFire();  // asked for during the roll: fired once the cue is back
    for (int i = 0; i < 60 * 60 && s.hub.count("ballStopped") == 0; ++i) s.t.frames(1);
    ASSERT_EQ(s.hub.count("ballStopped"), 1);
    EXPECT_EQ(s.cue->transform().parent(), &s.white()->transform());
    s.t.frames(1);
    EXPECT_TRUE(s.t->log().contains("FIRE BALL"));
    EXPECT_EQ(s.cue->state(), PoolCue::ROLL);
}

TEST(CueGuide, SliderIsNotDrawnInTheMenuScene) {
    // The same set-up as scene 0 (the menu's demonstration table): no slider there.
    TempDir dir;
    std::filesystem::copy(BAIZORA_DEFAULT_CONTENT_DIR, dir / "content",
                          std::filesystem::copy_options::recursive);
    dir.write("content/scenes/0.json", R"({"objects": [{"template": "8Ball"}]})");
    TestEngine menu(gameComponents(), dir / "content");
    ASSERT_FALSE(menu->loadSceneNow(0));
    menu.frames(2);
    EXPECT_EQ(menu.engine->findFirst<PoolCue>()->state(), PoolCue::ROTATE);
    EXPECT_TRUE(menu->scriptedGui().drawn().empty());
}

}  // namespace
}  // namespace Baizora::test

namespace Baizora::test {
namespace {

TEST(CueGuide, ARingOnTheClothMarksTheCueBallWhileAPersonHasItInHand) {
    MatchScene s(1, 1, 1);  // the person breaks, with the cue ball in hand
    ASSERT_FALSE(s.loadError);
    GameObject* object = s.t.engine->find("8Ball/InHandRing").get();
    ASSERT_TRUE(object);
    const LineRenderer& ring = *object->getComponent<LineRenderer>();
    const auto centredOnTheBall = [&] {
        const glm::vec3 w = s.white()->transform().position();
        for (int i = 0; i < ring.positionCount(); ++i) {
            const glm::vec3 p = ring.position(i);
            EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.z), glm::vec2(w.x, w.z)), 0.8f, 1e-4f);
            EXPECT_NEAR(p.y, 0.02f, 1e-5f) << "flat on the cloth";
        }
    };
    ASSERT_TRUE(ring.enabled()) << "at the break";
    centredOnTheBall();
    // Carried elsewhere with the mouse: the ring and the guide come along.
    const Camera& camera = *Camera::main(*s.t.engine);
    const glm::vec3 from = s.white()->transform().position();
    const glm::vec3 onScreen = camera.worldToScreenPoint(from);
    s.t->feed().moveMouse({onScreen.x, onScreen.y});
    s.t->feed().pressMouse(0);
    s.t.frames(1);
    for (int i = 1; i <= 5; ++i) {
        s.t->feed().moveMouse({onScreen.x - 30.0f * static_cast<float>(i), onScreen.y});
        s.t.frames(1);
    }
    s.t->feed().releaseMouse(0);
    s.t.frames(1);
    const glm::vec3 to = s.white()->transform().position();
    ASSERT_GT(glm::distance(from, to), 1.0f);
    centredOnTheBall();
    EXPECT_LT(glm::distance(s.cue->lineRenderer->position(0), to), 1e-3f) << "the guide starts at the ball";

    // Gone with the shot, and on the computer's turn whatever its ball in hand.
    s.aimAt({0.0f, 0.5f, 0.0f});
    s.cue->requestFire();
    s.t.frames(2);
    EXPECT_FALSE(ring.enabled()) << "while the ball rolls";
    s.white()->foul = true;
    BaseGameManager::playersTurn(1);
    s.t.frames(1);
    EXPECT_FALSE(ring.enabled()) << "the computer's turn";

    // A person's turn shows it with the ball in hand only.
    for (int frames = 0; s.white()->isRolling() && frames < 60 * 60; ++frames) s.t.frames(1);
    ASSERT_FALSE(s.white()->isRolling());
    for (bool inHand : {false, true}) {
        s.white()->foul = inHand;
        BaseGameManager::playersTurn(0);
        s.t.frames(1);
        EXPECT_EQ(ring.enabled(), inHand) << inHand;
    }
    BaseGameManager::gameover("Player 1 Wins!");
    s.t.frames(1);
    EXPECT_FALSE(ring.enabled()) << "after the game";
}

}  // namespace
}  // namespace Baizora::test
