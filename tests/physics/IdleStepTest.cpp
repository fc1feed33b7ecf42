// The physics step's shortcuts: steps with nothing awake are left out, sub-steps with nothing for the
// solver to solve take the short way, and a sphere's prediction leaves out its turn. The game must not
// be able to tell.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "support/TableFixture.h"

namespace Baizora::test {
namespace {

struct BallState {
    glm::vec3 position, velocity, angularVelocity;
    bool operator==(const BallState&) const = default;
};

// The break, the table at rest with the balls held still as the game holds them between shots, a
// wait, then a second shot from the new position; every ball's state after each part.
std::vector<std::vector<BallState>> play(bool skipIdleSteps, std::uint64_t& skipped, bool shortSolves = true,
                                         bool centresOnly = true) {
    TableFixture f;
    PhysicsWorld& physics = f.t.engine->physicsWorld();
    physics.setSkipsIdleSteps(skipIdleSteps);
    physics.setShortensContactFreeSolves(shortSolves);
    physics.setPredictsCentresOnly(centresOnly);
    auto balls = f.setup->getComponentsInChildren<PoolBall>();
    std::vector<std::vector<BallState>> seen;
    auto record = [&] {
        seen.emplace_back();
        for (auto& b : balls)
            if (b)
                seen.back().push_back({b->transform().position(), b->rigidbody()->velocity(),
                                       b->rigidbody()->angularVelocity()});
    };
    f.step(1);
    for (auto& b : balls) b->onFireBall();
    f.fire({60.0f, 0.0f, 0.4f});
    f.run(20.0f);  // long enough for every ball to come to rest and sleep
    record();
    for (auto& b : balls)
        if (b) b->onBallStop();
    f.run(3.0f);
    record();
    for (auto& b : balls)
        if (b) b->onFireBall();
    f.fire({-20.0f, 0.0f, 25.0f}, {0.2f, -0.3f});
    f.run(12.0f);
    record();
    skipped = physics.skippedSteps();
    return seen;
}

TEST(IdleSteps, LeftOutWhenNothingIsAwakeWithTheSameResultAsStepped) {
    std::uint64_t skipped = 0, steppedSkips = 0;
    const auto withSkips = play(true, skipped);
    const auto stepped = play(false, steppedSkips);
    EXPECT_EQ(steppedSkips, 0u);
    // The wait alone has 3 s of held balls, 720 steps; at rest after the shots there are more.
    EXPECT_GT(skipped, 700u);
    ASSERT_EQ(withSkips.size(), stepped.size());
    for (std::size_t part = 0; part < stepped.size(); ++part) {
        ASSERT_EQ(withSkips[part].size(), stepped[part].size()) << "part " << part;
        for (std::size_t i = 0; i < stepped[part].size(); ++i)
            EXPECT_TRUE(withSkips[part][i] == stepped[part][i]) << "part " << part << ", ball " << i;
    }
}

TEST(ContactFreeSolves, GiveTheSameResultAsTheFullSolver) {
    std::uint64_t skipped = 0;
    const auto shortened = play(true, skipped, true);
    const auto full = play(true, skipped, false);
    ASSERT_EQ(shortened.size(), full.size());
    for (std::size_t part = 0; part < full.size(); ++part) {
        ASSERT_EQ(shortened[part].size(), full[part].size()) << "part " << part;
        for (std::size_t i = 0; i < full[part].size(); ++i)
            EXPECT_TRUE(shortened[part][i] == full[part][i]) << "part " << part << ", ball " << i;
    }
}

TEST(CentreOnlyPredictions, GiveTheSameResultAsBulletsWholePrediction) {
    std::uint64_t skipped = 0;
    const auto centres = play(true, skipped, true, true);
    const auto whole = play(true, skipped, true, false);
    ASSERT_EQ(centres.size(), whole.size());
    for (std::size_t part = 0; part < whole.size(); ++part) {
        ASSERT_EQ(centres[part].size(), whole[part].size()) << "part " << part;
        for (std::size_t i = 0; i < whole[part].size(); ++i)
            EXPECT_TRUE(centres[part][i] == whole[part][i]) << "part " << part << ", ball " << i;
    }
}

}  // namespace
}  // namespace Baizora::test
