// The cloth's own model of a ball on it, sub-step by sub-step, as the physics bridge runs it.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsSettings.h"
#include "engine/pool/ClothModel.h"

namespace Baizora::test {
namespace {

constexpr float kStep = 1.0f / 240.0f;
constexpr float kRadius = 0.5f;

// A ball struck through its centre slides, its slip worn by the cloth's friction, until it rolls at
// 5/7 of its speed (a solid sphere: the friction impulse J slows it by J/m and spins it by
// 5J/(2mr), Alciatore, technical proof 4.1); then its spin is its speed over its radius.
TEST(ClothModel, ASlidingBallRollsAtFiveSeventhsOfItsSpeed) {
    const PhysicsSettings settings;
    const ClothModel cloth(settings.cloth);
    BallMotion ball{{3.0f, 0.0f, 0.0f}, glm::vec3(0.0f)};
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    int steps = 0;
    for (; steps < 2000; ++steps) {
        // The bridge hands in the velocities with the sub-step's gravity already added.
        ball.velocity.y -= settings.gravity * kStep;
        const auto carried = cloth.carry(ball, up, 0.0f, 0.2f, kRadius);
        ASSERT_TRUE(carried) << "step " << steps;
        ball = *carried;
        if (std::abs(ball.velocity.x + kRadius * ball.spin.z) < 1e-5f) break;
    }
    EXPECT_NEAR(ball.velocity.x, 3.0f * 5.0f / 7.0f, 1e-3f);
    EXPECT_NEAR(ball.spin.z, -ball.velocity.x / kRadius, 1e-3f);
    EXPECT_NEAR(ball.velocity.y, 0.0f, 1e-6f);  // its weight taken, no bounce
    // Sliding friction 0.2 g: the slip of 3 units/s is gone after 3 / (3.5 * 0.2 g) s.
    EXPECT_NEAR(steps * kStep, 3.0f / (3.5f * 0.2f * settings.gravity), 2.0f * kStep);
}

TEST(ClothModel, LeavesLandingsAndBallsClearOfTheClothToTheSolver) {
    const ClothModel cloth;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const BallMotion resting{{1.0f, -0.1f, 0.0f}, glm::vec3(0.0f)};
    EXPECT_TRUE(cloth.carry(resting, up, 0.0f, 0.2f, kRadius));
    EXPECT_FALSE(cloth.carry(resting, up, -0.01f, 0.2f, kRadius));  // sunk in: a landing
    EXPECT_FALSE(cloth.carry(resting, up, 0.01f, 0.2f, kRadius));   // clear of it
    EXPECT_FALSE(cloth.carry({{1.0f, 0.5f, 0.0f}, glm::vec3(0.0f)}, up, 0.0f, 0.2f, kRadius));  // leaving
}

// A rolling ball slows by the rolling resistance, 0.01 g (real cloth: about 0.01), keeps rolling
// as it slows, then stops and, once still for the sleep time, sleeps.
TEST(ClothModel, ARollingBallSlowsByItsRollingResistanceThenSleeps) {
    const PhysicsSettings settings;
    const ClothModel cloth(settings.cloth);
    BallMotion ball{{2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -2.0f / kRadius}};
    int still = 0;
    for (int i = 0; i < 240; ++i) ASSERT_FALSE(cloth.roll(ball, kRadius, kStep, settings.gravity, still));
    EXPECT_NEAR(ball.velocity.x, 2.0f - 0.01f * settings.gravity, 1e-3f);
    EXPECT_NEAR(ball.spin.z, -ball.velocity.x / kRadius, 1e-4f);
    int steps = 0;
    while (!cloth.roll(ball, kRadius, kStep, settings.gravity, still) && steps < 10000) ++steps;
    EXPECT_EQ(ball.velocity, glm::vec3(0.0f));
    EXPECT_EQ(ball.spin, glm::vec3(0.0f));
    // It is stopped outright once slower than the rest speed, and sleeps after lying still a while.
    const float slowing = 0.01f * settings.gravity;
    const float stops = (2.0f - slowing - settings.cloth.restSpeed) / slowing;
    EXPECT_NEAR(steps * kStep, stops + settings.cloth.sleepAfter, 3.0f * kStep);
}

}  // namespace
}  // namespace Baizora::test
