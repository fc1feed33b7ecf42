// The physical behaviour of balls on the cloth and against each other, on the real table and real
// Bullet. Each test states the expectation, its source and its tolerance.
#include <cmath>

#include <gtest/gtest.h>

#include "app/sim/ShotRunner.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/MatchScene.h"
#include "support/TableFixture.h"

namespace Baizora::test {
namespace {

constexpr float kG = 171.7f;         // units/s^2
constexpr float kMuSlide = 0.2f;     // ball-cloth
constexpr float kMuRoll = 0.01f;     // rolling resistance
constexpr float kMetres = 0.05715f;  // one unit
constexpr float kFullPowerShot =
    2.0f;  // the set-ups' full power (impulse 200) in the shot runner's units of 100

float horizontalSpeed(glm::vec3 v) {
    return std::hypot(v.x, v.z);
}

TEST(BallPhysics, FullPowerLaunchesTheCueBallAtBreakSpeed) {
    // Measured breaks: 7-9 m/s for club players, 11-13 m/s for professionals (Dr. Dave Alciatore,
    // "cue ball speed" measurements). The set-ups' full power must give 11-12 m/s.
    for (int scene : {1, 2}) {
        MatchScene s(scene);
        ASSERT_FALSE(s.loadError);
        s.aimAt({22.0f, 0.5f, 0.0f});
        s.cue->setPower(100.0f);
        s.cue->fireBall();
        const float launch = horizontalSpeed(s.white()->rigidbody()->velocity()) * kMetres;
        EXPECT_GE(launch, 11.0f) << scene;
        EXPECT_LE(launch, 12.0f) << scene;
    }
}

TEST(BallPhysics, CentreHitSlidesThenRollsAtFiveSeventhsAndSlowsInAStraightLine) {
    for (float angle : {0.0f, 30.0f, 45.0f, 120.0f, 250.0f}) {
        TableFixture f;
        f.keepOnly({"WhiteBall"});
        f.place("WhiteBall", 0.0f, 0.0f);
        f.step(1);
        const float a = glm::radians(angle);
        const glm::vec3 dir{std::cos(a), 0.0f, std::sin(a)};
        const float v0 = 12.0f;
        f.fire(dir * v0);
        // Sliding ends after 2 v0 / (7 mu g) = 0.10 s; then it rolls at 5/7 v0.
        f.run(0.3f);
        const float slideEnd = 2.0f * v0 / (7.0f * kMuSlide * kG);
        const float expected = 5.0f / 7.0f * v0 - kMuRoll * kG * (0.3f - slideEnd);
        const glm::vec3 v = f.body("WhiteBall").velocity();
        EXPECT_NEAR(horizontalSpeed(v), expected, 0.03f * expected) << angle;
        // Rolling without slip: the surface speed from the spin matches the speed over the cloth.
        const glm::vec3 w = f.body("WhiteBall").angularVelocity();
        EXPECT_NEAR(horizontalSpeed(w) * 0.5f, horizontalSpeed(v), 0.03f * horizontalSpeed(v)) << angle;

        // Rolling resistance: a steady deceleration of mu_r g = 1.72 units/s^2 over the next second.
        const float before = horizontalSpeed(f.body("WhiteBall").velocity());
        f.run(1.0f);
        const float after = horizontalSpeed(f.body("WhiteBall").velocity());
        EXPECT_NEAR(before - after, kMuRoll * kG, 0.05f * kMuRoll * kG) << angle;

        // Whatever the direction, the path stays on the line it was fired along.
        const glm::vec3 p = f.pos("WhiteBall");
        const float offLine = glm::length(glm::cross(glm::vec3(p.x, 0, p.z), dir));
        EXPECT_LT(offLine, 0.01f) << angle;
    }
}

TEST(BallPhysics, StunShotStopsTheCueBallAndSendsTheObjectBallOn) {
    TableFixture f;
    f.cueBallAnd("Ball1", {-5.0f, 0.0f}, {-3.0f, 0.0f});
    f.step(1);
    const float v0 = 60.0f;
    f.fire({v0, 0, 0});
    f.run(0.05f);  // the hit comes within 0.02 s, while the cue ball still slides
    // Head-on with e = 0.93 the cue ball keeps (1 - e) / 2 = 3.5 % of its speed; the little
    // topspin it has gathered over one diameter adds a few per cent.
    EXPECT_LT(horizontalSpeed(f.body("WhiteBall").velocity()), 0.08f * v0);
    EXPECT_GT(horizontalSpeed(f.body("Ball1").velocity()), 0.85f * v0);
    f.run(0.6f);  // before the object ball comes back off the foot cushion
    // The cue ball stops dead within a ball's width of where it struck.
    EXPECT_LT(horizontalSpeed(f.body("WhiteBall").velocity()), 0.05f * v0);
    EXPECT_NEAR(f.pos("WhiteBall").x, -4.0f, 1.0f);
    EXPECT_NEAR(f.pos("WhiteBall").z, 0.0f, 0.05f);
}

TEST(BallPhysics, RollingCueBallKeepsItsSpinThroughAFullHitAndFollowsAtTwoSevenths) {
    // A full hit leaves the rolling cue ball (1 - e) / 2 of its speed and all its topspin; the cloth
    // then turns the spin into speed until it rolls again at 2/7 + 5/7 (1 - e) / 2 = 0.31 of the speed
    // it came in with (Dr. Dave Alciatore, "The Illustrated Principles of Pool and Billiards", the
    // 2/7 rule). Ball-ball friction on the spinning contact takes a little: 0.27-0.31 with it.
    TableFixture f;
    f.cueBallAnd("Ball1", {-6.0f, 0.0f}, {-3.0f, 0.0f});
    f.step(1);
    const float v0 = 20.0f;
    f.fire({v0, 0, 0}, {0.0f, 0.4f});  // struck 2/5 R above centre: rolling from the start
    float in = 0.0f;
    for (int i = 0; i < 240 && f.pos("Ball1").x < -2.99f; ++i) {
        in = f.body("WhiteBall").velocity().x;
        f.step(1);
    }
    // Its speed once the cloth has turned the spin into speed again (before rolling resistance, which
    // the rule leaves out, slows it again).
    float out = 0.0f;
    for (int i = 0; i < 120; ++i) {
        f.step(1);
        out = std::max(out, f.body("WhiteBall").velocity().x);
    }
    EXPECT_GT(out / in, 0.26f);
    EXPECT_LT(out / in, 0.32f);
}

TEST(BallPhysics, DrawComesBackFollowGoesOnCentreStopsShort) {
    // A ball struck below its centre carries backspin into the hit and comes back; above it,
    // topspin carries it on after the object ball (Alciatore, draw and follow shots). Through the
    // centre at this range it arrives nearly stunned and stops within about a diameter.
    struct Case {
        float height;      // tip height, fraction of the radius
        float minX, maxX;  // where the cue ball ends up; the hit is at x = -1
    };
    const Case cases[] = {{-0.5f, -1e9f, -3.0f}, {0.5f, 1.0f, 1e9f}, {0.0f, -2.0f, 0.5f}};
    for (const Case& c : cases) {
        TableFixture f;
        f.cueBallAnd("Ball1", {-4.0f, 0.0f}, {0.0f, 0.0f});
        f.step(1);
        f.fire({60.0f, 0, 0}, {0.0f, c.height});
        f.run(1.2f);  // before the object ball comes back off the foot cushion
        EXPECT_GT(f.pos("WhiteBall").x, c.minX) << c.height;
        EXPECT_LT(f.pos("WhiteBall").x, c.maxX) << c.height;
    }
}

TEST(BallPhysics, SpinAboutTheVerticalDecaysSteadilyToZeroWithoutMovingTheBall) {
    // Spin about the vertical axis slows at a constant 5-15 rad/s^2 on cloth (Alciatore's spin
    // measurements); ours is 10 rad/s^2, so 20 rad/s is half gone after 1 s and gone after 2 s.
    TableFixture f;
    f.keepOnly({"WhiteBall", "Ball1"});
    f.place("Ball1", 0.0f, 0.0f);
    f.step(1);
    f.ball("Ball1")->onFireBall();
    f.body("Ball1").setAngularVelocity({0.0f, 20.0f, 0.0f});
    f.run(1.0f);
    EXPECT_NEAR(f.body("Ball1").angularVelocity().y, 10.0f, 0.3f);
    f.run(1.1f);
    EXPECT_EQ(f.body("Ball1").angularVelocity(), glm::vec3(0.0f));
    EXPECT_LT(glm::length(f.pos("Ball1") - glm::vec3(0.0f, 0.5f, 0.0f)), 0.002f);

    // Side struck into the cue ball spins it about the vertical too; that spin dies away the same way.
    f.fire({10.0f, 0, 0}, {0.5f, 0.0f});
    f.step(1);
    const float spin = f.body("WhiteBall").angularVelocity().y;
    EXPECT_GT(std::abs(spin), 5.0f);
    f.run(std::abs(spin) / 10.0f + 0.1f);
    EXPECT_FLOAT_EQ(f.body("WhiteBall").angularVelocity().y, 0.0f);
}

TEST(BallPhysics, SideSquirtsTheCueBallOffTheLineAwayFromTheSideStruck) {
    // Squirt of an ordinary shaft: about 1-3 degrees at half a radius of side, away from the side
    // struck, and none without side (Alciatore's and Shepard's squirt analyses); the range allowed is
    // 0.8-4 degrees, under 0.05 without side. The angle follows the end-mass model of
    // PhysicsSettings::squirtAngle within 0.05 degrees, whatever the speed: squirt does not depend on it.
    struct Case {
        glm::vec2 tip;
        float minDegrees, maxDegrees;  // to the left of the stroke
    };
    const Case cases[] = {
        {{0.5f, 0.0f}, 0.8f, 4.0f},    {{-0.5f, 0.0f}, -4.0f, -0.8f}, {{0.25f, 0.0f}, 0.3f, 2.5f},
        {{0.0f, 0.0f}, -0.05f, 0.05f}, {{0.0f, 0.4f}, -0.05f, 0.05f}, {{0.0f, -0.4f}, -0.05f, 0.05f},
        {{0.3f, -0.3f}, 0.5f, 3.0f},
    };
    const PhysicsSettings model;
    for (const Case& c : cases) {
        for (float metresPerSecond : {1.0f, 2.0f, 6.0f}) {
            ShotScenario s;
            s.place["WhiteBall"] = {-15.0f, 2.0f};
            s.remove = {"Ball1", "Ball2",  "Ball3",  "Ball4",  "Ball5",  "Ball6",  "Ball7", "Ball8",
                        "Ball9", "Ball10", "Ball11", "Ball12", "Ball13", "Ball14", "Ball15"};
            s.aim = {1.0f, 0.0f};  // the right of the stroke is +z
            s.tip = c.tip;
            s.power = metresPerSecond / kMetres / 100.0f;
            s.trace = 0.01f;
            s.maxSeconds = 0.3f;  // straight on while it slides and rolls, before any cushion
            const auto r = std::get<ShotResult>(runShot(s, BAIZORA_DEFAULT_CONTENT_DIR));
            const auto& path = r.paths.at("WhiteBall");
            const auto &from = path.front(), &to = path.back();
            const float left = glm::degrees(std::atan2(-(to.z - from.z), to.y - from.y));  // (t, x, z)
            EXPECT_GE(left, c.minDegrees) << c.tip.x << ", " << c.tip.y << " at " << metresPerSecond;
            EXPECT_LE(left, c.maxDegrees) << c.tip.x << ", " << c.tip.y << " at " << metresPerSecond;
            EXPECT_NEAR(left, glm::degrees(model.squirtAngle(c.tip.x, c.tip.y)), 0.05f)
                << c.tip.x << ", " << c.tip.y << " at " << metresPerSecond;
        }
    }
}

// Degrees by which a stunned half-ball hit at this speed throws the object ball off the line of centres.
float halfBallThrow(float speed) {
    TableFixture f;
    const float contactX = -std::sqrt(1.0f - 0.25f);  // centres 0.5 apart across the line of the shot
    f.cueBallAnd("Ball1", {contactX - 0.05f, 0.0f}, {0.0f, 0.5f});  // close enough to arrive without spin
    f.step(1);
    f.fire({speed, 0, 0});
    f.run(0.05f);
    const glm::vec3 v = f.body("Ball1").velocity();
    return 30.0f - glm::degrees(std::atan2(v.z, v.x));  // the line of centres is 30 degrees off the shot
}

TEST(BallPhysics, SlowStunHalfBallCutThrowsTheObjectBallMoreThanAFastOne) {
    // Measured throw of stun half-ball cuts: about 4-5 degrees slow, 2-3 degrees fast, because
    // ball-ball friction falls with sliding speed (Alciatore, technical proof A.14). Tolerance 1.5 degrees.
    const float slow = halfBallThrow(0.5f / kMetres);
    const float fast = halfBallThrow(4.0f / kMetres);
    EXPECT_NEAR(slow, 4.5f, 1.5f);
    EXPECT_NEAR(fast, 2.5f, 1.5f);
    EXPECT_GT(slow, fast + 1.0f);
}

TEST(BallPhysics, FullBreakComesToRestInBoundedTimeAndNothingCreepsAfterwards) {
    for (const char* table : {"8Ball", "9Ball"}) {
        ShotScenario s;
        s.table = table;
        s.aim = {1.0f, 0.0f};
        s.power = kFullPowerShot;
        auto result = runShot(s, BAIZORA_DEFAULT_CONTENT_DIR);
        ASSERT_TRUE(std::holds_alternative<ShotResult>(result));
        const auto& r = std::get<ShotResult>(result);
        EXPECT_TRUE(r.atRest) << table;
        EXPECT_LT(r.seconds, 30.0) << table;
        for (auto& b : r.balls) {
            if (b.pocketed) continue;
            EXPECT_NEAR(b.pos.y, 0.5f, 0.02f) << b.name;
            EXPECT_LE(std::abs(b.pos.x), r.xMax) << b.name;
            EXPECT_LE(std::abs(b.pos.z), r.zMax) << b.name;
        }
    }
    TableFixture f;
    f.fire({100.0f * kFullPowerShot, 0, 0});
    f.run(30.0f);
    std::vector<glm::vec3> rest;
    auto balls = f.setup->getComponentsInChildren<PoolBall>();
    for (auto& b : balls) rest.push_back(b->transform().position());
    f.run(10.0f);
    for (std::size_t i = 0; i < balls.size(); ++i)
        EXPECT_LT(glm::length(balls[i]->transform().position() - rest[i]), 1e-4f)
            << balls[i]->gameObject().name();
}

}  // namespace
}  // namespace Baizora::test
