// The physical behaviour of balls on the real table and real Bullet. Each test states the
// expectation and checks it with an explicit tolerance.
#include <cmath>

#include <gtest/gtest.h>

#include "app/sim/ShotRunner.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/table/TableBounds.h"
#include "support/TableFixture.h"

namespace Baizora::test {
namespace {

constexpr float kG = 171.7f;      // units/s^2
constexpr float kMuSlide = 0.2f;  // ball-cloth
constexpr float kMuRoll = 0.01f;  // rolling resistance

float horizontalSpeed(glm::vec3 v) {
    return std::hypot(v.x, v.z);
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
    f.keepOnly({"WhiteBall", "Ball1"});
    f.place("WhiteBall", -5.0f, 0.0f);
    f.place("Ball1", -3.0f, 0.0f);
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

// Normal speed into the foot cushion just before the contact and just after it.
std::pair<float, float> cushionRebound(float speed) {
    TableFixture f;
    f.keepOnly({"WhiteBall"});
    f.place("WhiteBall", 22.22f - 0.5f - 0.3f, 0.0f);  // 0.3 units short of the cushion nose
    f.step(1);
    f.fire({speed, 0, 0});
    float in = 0.0f, out = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float vx = f.body("WhiteBall").velocity().x;
        if (vx > 0.0f) in = vx;
        f.step(1);
        if (f.body("WhiteBall").velocity().x < 0.0f) {
            out = -f.body("WhiteBall").velocity().x;
            break;
        }
    }
    return {in, out};
}

TEST(BallPhysics, CushionReturnsTheBallWithItsRestitutionAtSlowAndFastSpeeds) {
    for (float speed : {3.0f, 20.0f, 100.0f}) {
        auto [in, out] = cushionRebound(speed);
        ASSERT_GT(in, 0.0f) << speed;
        // Ball-cushion restitution 0.8; the cloth takes a little more away in the step of the hit.
        EXPECT_NEAR(out / in, 0.8f, 0.06f) << speed;
    }
}

TEST(BallPhysics, NothingPassesThroughACushionOrABallAtFullPowerOrTwice) {
    for (float power : {1.0f, 2.0f}) {
        for (float angle : {0.0f, 20.0f, 60.0f, 89.0f, 135.0f}) {
            TableFixture f;
            f.keepOnly({"WhiteBall"});
            const float a = glm::radians(angle);
            f.fire(glm::vec3(std::cos(a), 0.0f, std::sin(a)) * 100.0f * power);
            const auto* bounds = f.setup->getComponentsInChildren<TableBounds>().front().get();
            for (int i = 0; i < 240 * 3 && !f.cue()->pocketed; ++i) {
                f.step(1);
                const glm::vec3 p = f.pos("WhiteBall");
                // The ball never sinks into a cushion by more than a tenth of its diameter (5.7 mm).
                ASSERT_LE(std::abs(p.x), bounds->xMax - 0.5f + 0.1f) << power << " " << angle;
                ASSERT_LE(std::abs(p.z), bounds->zMax - 0.5f + 0.1f) << power << " " << angle;
                ASSERT_GT(p.y, 0.4f);
            }
        }
        // Straight at an object ball: it is struck, and the cue ball never gets past it.
        TableFixture f;
        f.keepOnly({"WhiteBall", "Ball8"});
        f.place("WhiteBall", -15.0f, 0.0f);
        f.place("Ball8", 0.0f, 0.0f);
        f.step(1);
        f.fire({100.0f * power, 0, 0});
        for (int i = 0; i < 240; ++i) {
            f.step(1);
            ASSERT_LT(f.pos("WhiteBall").x, f.pos("Ball8").x - 0.9f);  // overlap under a tenth of a diameter
        }
        EXPECT_GT(f.pos("Ball8").x, 0.5f);
    }
}

TEST(BallPhysics, FullBreakComesToRestInBoundedTimeAndNothingCreepsAfterwards) {
    for (const char* table : {"8Ball", "9Ball"}) {
        ShotScenario s;
        s.table = table;
        s.aim = {1.0f, 0.0f};
        s.power = 1.0f;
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
    f.fire({100.0f, 0, 0});
    f.run(30.0f);
    std::vector<glm::vec3> rest;
    auto balls = f.setup->getComponentsInChildren<PoolBall>();
    for (auto& b : balls) rest.push_back(b->transform().position());
    f.run(10.0f);
    for (std::size_t i = 0; i < balls.size(); ++i)
        EXPECT_LT(glm::length(balls[i]->transform().position() - rest[i]), 1e-4f)
            << balls[i]->gameObject().name();
}

TEST(BallPhysics, BallRolledIntoAMouthDropsButOneRolledAlongTheRailPastASidePocketNeedNot) {
    struct Case {
        glm::vec2 from, velocity;
        const char* pocket;  // nullptr: must not drop
    };
    const Case cases[] = {
        {{0.0f, 5.0f}, {0.0f, 10.0f}, "TopSide"},         {{0.0f, -5.0f}, {0.0f, -25.0f}, "BottomSide"},
        {{15.0f, 5.0f}, {7.22f, 6.11f}, "TopFoot"},       {{-15.0f, -5.0f}, {-7.22f, -6.11f}, "BottomHead"},
        {{-5.0f, 11.11f - 0.51f}, {8.0f, 0.0f}, nullptr},  // along the top rail, past the side pocket
    };
    for (const Case& c : cases) {
        ShotScenario s;
        s.place["WhiteBall"] = c.from;
        s.remove = {"Ball1", "Ball2",  "Ball3",  "Ball4",  "Ball5",  "Ball6",  "Ball7", "Ball8",
                    "Ball9", "Ball10", "Ball11", "Ball12", "Ball13", "Ball14", "Ball15"};
        s.aim = c.velocity;
        s.power = glm::length(c.velocity) / 100.0f;
        const auto r = std::get<ShotResult>(runShot(s, BAIZORA_DEFAULT_CONTENT_DIR));
        if (c.pocket) {
            ASSERT_EQ(r.pocketed.size(), 1u) << c.pocket;
            EXPECT_EQ(r.pocketed[0].pocket, c.pocket);
        } else {
            EXPECT_TRUE(r.pocketed.empty());
            EXPECT_GT(r.ball("WhiteBall")->pos.x, 1.6f);  // it went right past the mouth
        }
    }
}

}  // namespace
}  // namespace Baizora::test
