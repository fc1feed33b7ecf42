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

// Every ball of every part in the same state, to the bit.
void expectSamePlay(const std::vector<std::vector<BallState>>& got,
                    const std::vector<std::vector<BallState>>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t part = 0; part < expected.size(); ++part) {
        ASSERT_EQ(got[part].size(), expected[part].size()) << "part " << part;
        for (std::size_t i = 0; i < expected[part].size(); ++i)
            EXPECT_TRUE(got[part][i] == expected[part][i]) << "part " << part << ", ball " << i;
    }
}

TEST(IdleSteps, LeftOutWhenNothingIsAwakeWithTheSameResultAsStepped) {
    std::uint64_t skipped = 0, steppedSkips = 0;
    const auto withSkips = play(true, skipped);
    const auto stepped = play(false, steppedSkips);
    EXPECT_EQ(steppedSkips, 0u);
    // The wait alone has 3 s of held balls, 720 steps; at rest after the shots there are more.
    EXPECT_GT(skipped, 700u);
    expectSamePlay(withSkips, stepped);
}

TEST(ContactFreeSolves, GiveTheSameResultAsTheFullSolver) {
    std::uint64_t skipped = 0;
    const auto shortened = play(true, skipped, true);
    const auto full = play(true, skipped, false);
    expectSamePlay(shortened, full);
}

TEST(CentreOnlyPredictions, GiveTheSameResultAsBulletsWholePrediction) {
    std::uint64_t skipped = 0;
    const auto centres = play(true, skipped, true, true);
    const auto whole = play(true, skipped, true, false);
    expectSamePlay(centres, whole);
}

}  // namespace
}  // namespace Baizora::test
