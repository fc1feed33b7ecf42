// Ball identity, rest detection, contact reports, freezing and pocketing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/hub/BaseGameManager.h"
#include "support/HubJournal.h"
#include "support/TableFixture.h"

namespace Baizora::test {
namespace {

// A ball whose measured speed the test sets; only the rest detection runs.
class ProbeBall : public PoolBall {
public:
    void setSpeed(float s) { Speed = s; }
    float slowSoFar() const { return m_slowTime; }

protected:
    void fixedUpdate() override {}
};

struct RestCase {
    const char* what;
    float speed;
    std::vector<float> slowStretches;  // seconds slow, with a fast frame between stretches
    bool done;
};

TEST(PoolBall, RestDetectionSumsSlowTimeAndUsesStrictThresholds) {
    const RestCase cases[] = {
        {"speed equal to minSpeed is not slow", 100.0f, {2.0f}, false},
        {"slow for 0.6 s, fast, slow for 0.5 s", 50.0f, {0.6f, 0.5f}, true},
        {"slow for 0.6 s, fast, slow for 0.3 s", 50.0f, {0.6f, 0.3f}, false},
    };
    for (const RestCase& c : cases) {
        TestEngine t;
        auto ball = t->createObject("Ball3")->addComponent<ProbeBall>();
        t.frames(1);
        ball->onFireBall();
        for (float stretch : c.slowStretches) {
            ball->setSpeed(c.speed);
            t.frames(static_cast<int>(stretch * 60.0f + 0.5f));
            ball->setSpeed(500.0f);
            t.frames(1);
        }
        EXPECT_EQ(ball->isDoneRolling(), c.done) << c.what;
    }
    // Slow time exactly equal to slowTime is not yet done (frames of 0.25 s sum exactly).
    TestEngine t;
    auto ball = t->createObject("Ball3")->addComponent<ProbeBall>();
    t.frames(1);
    ball->onFireBall();
    ball->setSpeed(0.0f);
    t.frames(4, 0.25f);
    EXPECT_FLOAT_EQ(ball->slowSoFar(), 1.0f);
    EXPECT_FALSE(ball->isDoneRolling());
    t.frames(1, 0.25f);
    EXPECT_TRUE(ball->isDoneRolling());
}

TEST(PoolBall, SpeedIsUnitsPerSecondTimesThreePointSixAndStopsWhilePaused) {
    TestEngine t;
    auto obj = t->createObject("Ball2");
    auto ball = obj->addComponent<PoolBall>();
    obj->transform().setPosition({1, 0, 0});
    t.frames(1, 1.0f / 240.0f);  // first step measures from the origin
    EXPECT_NEAR(ball->measuredSpeed(), 1.0f * 240.0f * 3.6f, 0.01f);
    obj->transform().setPosition({1.01f, 0, 0});
    t.frames(1, 1.0f / 240.0f);
    EXPECT_NEAR(ball->measuredSpeed(), 0.01f * 240.0f * 3.6f, 0.01f);
    // Paused: no physics steps, no slow time either.
    ball->onFireBall();
    ball->minSpeed = 1000.0f;
    t->time().setTimeScale(0.0f);
    t.frames(120);
    EXPECT_FALSE(ball->isDoneRolling());
}

TEST(PoolBall, NumberComesFromTheNameOnlyForObjectBalls) {
    TestEngine t;
    struct NameCase {
        const char* name;
        PoolBall::BallType type;
        int index;
    } cases[] = {{"Ball12", PoolBall::STRIPE, 12},
                 {"Ball", PoolBall::SOLID, -1},
                 {"Ball7x", PoolBall::SOLID, -1},
                 {"Ball9", PoolBall::WHITE, -1}};
    std::vector<Ref<PoolBall>> balls;
    for (auto& c : cases) {
        auto b = t->createObject(c.name)->addComponent<PoolBall>();
        b->ballType = c.type;
        balls.push_back(b);
    }
    t.frames(1);
    for (std::size_t i = 0; i < balls.size(); ++i)
        EXPECT_EQ(balls[i]->ballIndex, cases[i].index) << cases[i].name;
}

TEST(PoolBall, ObjectBallAtRestFromAnEarlierShotIsDoneAtOnceButTheCueBallWaits) {
    TableFixture f;
    f.keepOnly({"WhiteBall", "Ball1", "Ball2"});
    f.place("Ball2", 0.0f, 8.0f);  // out of the way
    f.fire({20, 0, 0});
    f.run(8.0f);  // the first shot ends: both balls have been slow long enough
    ASSERT_TRUE(f.ball("Ball2")->isDoneRolling());
    BaseGameManager::ballStopped();
    f.fire({0, 0, -5});  // second shot; Ball2 is untouched
    f.step(1);
    EXPECT_TRUE(f.ball("Ball2")->isDoneRolling());  // its slow time carried over from the last shot
    EXPECT_FALSE(f.cue()->isDoneRolling());         // the cue ball's timer started afresh
}

TEST(PoolBall, BallStopFreezesEveryBallWhereItIsEvenAfterItWasStruckWhileDone) {
    TableFixture f;
    f.cueBallAnd("Ball1", {-3.0f, 0.0f}, {0.0f, 0.0f});
    f.ball("Ball1")->m_state = PoolBall::DONE;
    f.step(1);
    f.fire({30, 0, 0});
    f.ball("Ball1")->m_state = PoolBall::DONE;  // as if it had come to rest before it was struck
    f.run(0.2f);
    EXPECT_TRUE(f.ball("Ball1")->isDoneRolling());
    ASSERT_GT(glm::length(f.body("Ball1").velocity()), 1.0f);
    BaseGameManager::ballStopped();
    const glm::vec3 frozenAt = f.pos("Ball1");
    EXPECT_TRUE(f.body("Ball1").isKinematic());
    EXPECT_EQ(f.body("Ball1").velocity(), glm::vec3(0.0f));
    f.run(0.5f);
    EXPECT_LT(glm::length(f.pos("Ball1") - frozenAt), 1e-5f);
}

TEST(PoolBall, ContactsRaiseWallAndBallEventsButTheCueBallNeverMarksAWall) {
    TableFixture f;
    f.cueBallAnd("Ball1", {18.0f, 3.0f}, {15.0f, 0.0f});
    f.step(1);
    HubJournal hub;
    f.fire({30, 0, 0});  // straight into the foot cushion, missing Ball1
    f.run(0.3f);
    EXPECT_EQ(hub.count("ballHitWall"), 0);
    EXPECT_FALSE(f.cue()->hitWall);
    f.cue()->stopBall();
    f.place("WhiteBall", 10.0f, 0.0f);
    f.fire({30, 0, 0});  // into Ball1, which goes on into the cushion
    f.run(0.8f);
    // Ball1 reports the ball contact; the cue ball reports one only for the ball it was aimed at.
    EXPECT_EQ(hub.count("ballHitBall"), 1);
    EXPECT_GE(hub.count("ballHitWall"), 1);
    EXPECT_TRUE(f.ball("Ball1")->hitWall);
    EXPECT_FALSE(f.cue()->hitWall);
}

TEST(PoolBall, PocketReportsTheBallBeforeItIsMarkedThenTakesItOutOfPlay) {
    TableFixture f;
    f.cueBallAnd("Ball3", {0.0f, 6.0f}, {0.0f, 8.0f});
    f.step(1);
    HubJournal hub;
    Ref<PoolBall> ball3 = f.ball("Ball3")->ref<PoolBall>();
    f.fire({0, 0, 30});  // Ball3 into the top side pocket, the cue ball after it
    f.run(1.0f);
    ASSERT_GE(hub.args("ballEnterPocket").size(), 1u);
    EXPECT_EQ(hub.args("ballEnterPocket")[0], "TopSide:Ball3:on table");  // raised before it is taken out
    EXPECT_FALSE(ball3);  // destroyed at the end of that frame

    // The cue ball stunned behind it; sent in after it, it comes back to its first-frame spot at once.
    f.cue()->stopBall();
    f.place("WhiteBall", 0.0f, 8.0f);
    f.fire({0, 0, 20});
    f.run(0.5f);
    ASSERT_EQ(hub.args("ballEnterPocket").size(), 2u);
    EXPECT_THAT(hub.args("ballEnterPocket")[1], testing::HasSubstr(":WhiteBall:"));
    WhiteBall* cue = f.cue();
    EXPECT_TRUE(cue->pocketed);
    EXPECT_TRUE(cue->isDoneRolling());
    EXPECT_NEAR(cue->transform().position().x, -11.11f, 1e-4f);  // the head spot of the template
    cue->reset();
    EXPECT_EQ(cue->m_state, PoolBall::IDLE);
    EXPECT_TRUE(cue->rigidbody()->isKinematic());
    EXPECT_EQ(cue->rigidbody()->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(cue->transform().rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(cue->pocketed);
}

// A ball that jumps the rail (seen in a soak: an eight-ball game that never ended) falls past the
// floor and is taken out of play there as a pocketed ball is, so the shot still comes to an end.
TEST(PoolBall, ABallDrivenOffTheTableLeavesPlayAtTheFloorAsAPocketedBallDoes) {
    TableFixture f;
    f.cueBallAnd("Ball3", {-6.0f, 0.0f}, {6.0f, 0.0f});
    f.step(1);
    HubJournal hub;
    Ref<PoolBall> ball3 = f.ball("Ball3")->ref<PoolBall>();
    f.fire({0.0f, 0.0f, 1.0f});  // sets every ball rolling
    // Both have just cleared the side rail in flight, as the soak's ball did.
    for (const char* name : {"WhiteBall", "Ball3"}) {
        const float x = f.ball(name)->transform().position().x;
        f.ball(name)->transform().setPosition({x, 2.0f, 16.0f});
        f.body(name).setVelocity({0.0f, 5.0f, 10.0f});
    }
    f.run(2.0f);
    const auto reports = hub.args("ballEnterPocket");
    ASSERT_EQ(reports.size(), 2u) << testing::PrintToString(reports);
    EXPECT_THAT(reports, testing::Each(testing::StartsWith(std::string(PoolBall::kOffTable) + ":")));
    EXPECT_FALSE(ball3);
    WhiteBall* cue = f.cue();
    EXPECT_TRUE(cue->pocketed);
    EXPECT_TRUE(cue->isDoneRolling());
    EXPECT_NEAR(cue->transform().position().x, -11.11f, 1e-4f);  // back on its first-frame spot
}

TEST(PoolBall, BallComingToRestOffTheClothIsReportedWithItsNameAndPosition) {
    TableFixture f;
    f.keepOnly({"WhiteBall", "Ball4"});
    f.place("Ball4", 28.6f, 0.0f);  // beyond the cushions and the frame, on the end of the bed
    f.step(1);
    f.ball("Ball4")->onFireBall();
    f.run(1.5f);
    ASSERT_TRUE(f.ball("Ball4")->isDoneRolling());
    EXPECT_TRUE(f.t->log().contains("Ball4 at rest off the table at (28.600, 0.500, 0.000)"));
    EXPECT_FALSE(f.t->log().contains("WhiteBall at rest off the table"));
}

TEST(PoolBall, PointAtTargetKeepsTheSpeedAndTurnsTheDirection) {
    TableFixture f;
    f.keepOnly({"WhiteBall", "Ball1"});
    f.place("Ball1", 0.0f, 0.0f);
    f.step(1);
    f.ball("Ball1")->onFireBall();
    f.body("Ball1").setVelocity({3, 0, 4});
    f.ball("Ball1")->pointAtTarget({0, 0.5f, -10});
    EXPECT_NEAR(f.body("Ball1").velocity().z, -5.0f, 1e-4f);
    EXPECT_NEAR(f.body("Ball1").velocity().x, 0.0f, 1e-4f);
    f.ball("Ball1")->pointAtTarget(f.pos("Ball1"));  // at its own centre: it stops
    EXPECT_EQ(f.body("Ball1").velocity(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace Baizora::test
