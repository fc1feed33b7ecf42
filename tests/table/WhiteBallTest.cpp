// The cue ball's first contact, steering of the aimed ball, hand placement and its constraint.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/cue/PoolCue.h"
#include "game/display/CameraRig.h"
#include "game/table/Constraint.h"
#include "host/Camera.h"
#include "support/HubJournal.h"
#include "support/TableFixture.h"

namespace Baizora::test {
namespace {

TEST(WhiteBall, FirstContactIsReportedOnceAndTheAimedBallIsSentToTheTargetPoint) {
    TableFixture f;
    f.keepOnly({"WhiteBall", "Ball1", "Ball2"});
    f.place("WhiteBall", -10.0f, 0.0f);
    f.place("Ball1", -5.0f, 0.3f);  // a slight cut
    f.place("Ball2", 2.0f, -3.0f);
    f.step(1);
    HubJournal hub;
    const glm::vec3 target{10.0f, 7.0f, 8.0f};
    f.cue()->setTarget(f.ball("Ball1")->ref<PoolBall>(), target);
    EXPECT_FLOAT_EQ(f.cue()->targetPos().y, 0.5f);  // the cue ball's own height, not the given y
    f.fire({40, 0, 0});
    f.run(0.15f);  // past the contact
    EXPECT_THAT(hub.args("whiteBallHitBall"), testing::ElementsAre("false:Ball1"));
    EXPECT_EQ(hub.count("ballHitBall"), 2);  // the cue ball's report of its aimed ball, then Ball1's own
    EXPECT_FALSE(f.cue()->targetBall());     // only the first contact steers
    // Ball1 heads for the target point: its direction matches within a degree.
    const glm::vec3 v = f.body("Ball1").velocity();
    const glm::vec3 want = glm::normalize(glm::vec3(target.x, 0.5f, target.z) - f.pos("Ball1"));
    EXPECT_GT(glm::dot(glm::normalize(glm::vec3(v.x, 0, v.z)), glm::normalize(glm::vec3(want.x, 0, want.z))),
              std::cos(glm::radians(1.0f)));
    f.run(3.0f);  // whatever else the cue ball touches, there is no second first contact
    EXPECT_EQ(hub.count("whiteBallHitBall"), 1);
}

TEST(WhiteBall, SetTargetWithNoBallKeepsThePreviousTarget) {
    TableFixture f;
    f.step(1);
    f.cue()->setTarget(f.ball("Ball5")->ref<PoolBall>(), {1, 2, 3});
    f.cue()->setTarget({}, {9, 9, 9});
    EXPECT_EQ(f.cue()->targetBall().get(), f.ball("Ball5"));
    EXPECT_FLOAT_EQ(f.cue()->targetPos().x, 1.0f);
}

// The placement drag moves the ball at its depth from the camera, so a pointer and the ball stay
// together only under a camera looking straight down; the table's own camera is turned to do so.
void lookStraightDown(TableFixture& f) {
    Transform& camera = Camera::main(*f.t.engine)->transform();
    // This test's own camera, not the match's views.
    if (Ref<CameraRig> rig = camera.gameObject().getComponent<CameraRig>()) rig->setEnabled(false);
    camera.setPosition({0.0f, 30.0f, 0.0f});
    camera.setRotation(Transform::fromEuler({90.0f, 180.0f, 0.0f}));
}

// Drags with the mouse through the main camera of the table.
struct Drag {
    TableFixture& f;
    glm::vec2 screenOf(glm::vec3 p) const {
        const glm::vec3 s = Camera::main(*f.t.engine)->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    void press(glm::vec3 at) {
        f.t->feed().moveMouse(screenOf(at));
        f.t->feed().pressMouse(0);
        f.t.frames(1);
    }
    void moveTo(glm::vec3 at) {
        f.t->feed().moveMouse(screenOf(at));
        f.t.frames(1);
    }
    void release() {
        f.t->feed().releaseMouse(0);
        f.t.frames(1);
    }
};

TEST(WhiteBall, BallInHandMovesToFreeSpotsAndRefusesOccupiedOnes) {
    TableFixture f;
    f.step(1);
    WhiteBall* cue = f.cue();
    ASSERT_TRUE(cue->foul);  // ball in hand at the start of a match
    lookStraightDown(f);
    Drag drag{f};
    drag.press(cue->transform().position());
    drag.moveTo({-15.0f, 0.5f, 4.0f});
    EXPECT_NEAR(cue->transform().position().x, -15.0f, 0.01f);
    EXPECT_NEAR(cue->transform().position().z, 4.0f, 0.01f);
    EXPECT_FALSE(cue->sphereCollider->enabled());  // carried, it touches nothing
    drag.moveTo(f.pos("Ball1"));                   // onto a ball: refused, it stays
    EXPECT_NEAR(cue->transform().position().x, -15.0f, 0.01f);
    drag.moveTo({-16.0f, 0.5f, -2.0f});  // the next free spot is taken again
    EXPECT_NEAR(cue->transform().position().z, -2.0f, 0.01f);
    drag.release();
    EXPECT_TRUE(cue->sphereCollider->enabled());
    EXPECT_NEAR(cue->transform().position().x, -16.0f, 0.01f);
}

TEST(WhiteBall, NoPlacementWithoutBallInHandOrWhileRolling) {
    TableFixture f;
    f.step(1);
    WhiteBall* cue = f.cue();
    const glm::vec3 start = cue->transform().position();
    cue->foul = false;
    Drag drag{f};
    drag.press(start);
    drag.moveTo({-15.0f, 0.5f, 4.0f});
    drag.release();
    EXPECT_EQ(cue->transform().position(), start);

    cue->foul = true;
    cue->m_state = PoolBall::ROLL;
    drag.press(start);
    drag.moveTo({-15.0f, 0.5f, 4.0f});
    EXPECT_LT(glm::length(cue->transform().position() - start), 0.01f);
}

TEST(WhiteBall, SetPoolCueShowsTheCueAndHidesOnlyAReplacedOne) {
    TableFixture f;
    f.step(1);
    auto a = f.t->createObject("CueA");
    auto b = f.t->createObject("CueB");
    Ref<PoolCue> cueA = a->addComponent<PoolCue>(), cueB = b->addComponent<PoolCue>();
    a->setActive(false);
    b->setActive(false);
    WhiteBall* ball = f.cue();
    ball->setPoolCue(cueA);  // none attached before: shown
    EXPECT_TRUE(a->activeSelf());
    a->setActive(false);
    ball->setPoolCue(cueA);  // the same cue again: shown
    EXPECT_TRUE(a->activeSelf());
    ball->setPoolCue(cueB);  // a different cue: the old one is hidden, the new one left alone
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(ball->m_cue.get(), cueB.get());
}

TEST(Constraint, ClampsEnabledAxesAfterTheUpdatesAndLeavesBoundsAlone) {
    struct Case {
        bool x, z;
        glm::vec3 from, to;
    } cases[] = {
        {true, false, {12, 0, 50}, {10, 0, 50}},
        {true, true, {-11, 0, 50}, {-10, 0, 40}},
        {false, false, {12, 0, 50}, {12, 0, 50}},
        {true, true, {10, 0, 40}, {10, 0, 40}},  // on the bounds exactly
    };
    for (const Case& c : cases) {
        TestEngine t;
        auto o = t->createObject("WhiteBall");
        auto k = o->addComponent<Constraint>();
        k->constraintX = c.x;
        k->constraintZ = c.z;
        o->transform().setPosition(c.from);
        t.frames(1);
        EXPECT_EQ(o->transform().position(), c.to);
        k->setEnabled(false);
        o->transform().setPosition({99, 0, 99});
        t.frames(1);
        EXPECT_EQ(o->transform().position(), glm::vec3(99, 0, 99));  // disabled: no clamp
    }
    EXPECT_EQ(Constraint::clamp(5.0f, 10.0f, -10.0f), 10.0f);  // min above max: every value becomes a bound
    EXPECT_EQ(Constraint::clamp(50.0f, 10.0f, -10.0f), -10.0f);
}

}  // namespace
}  // namespace Baizora::test
