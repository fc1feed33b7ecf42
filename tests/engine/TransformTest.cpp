// World values through the parent chain, own-axis rotation and look-at.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

constexpr float kTol = 1e-4f;

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, kTol);
    EXPECT_NEAR(a.y, b.y, kTol);
    EXPECT_NEAR(a.z, b.z, kTol);
}

TEST(Transform, ChildFollowsParentAndKeepsWorldPoseWhenReparented) {
    TestEngine t;
    auto parent = t->createObject("Ball");
    auto child = t->createObject("Cue");
    parent->transform().setPosition({1, 0, 2});
    parent->transform().setRotation(Transform::fromEuler({0, 90, 0}));  // forward turns from +z to +x
    expectNear(parent->transform().forward(), {1, 0, 0});

    child->transform().setPosition({1, 0, 0});
    child->transform().setParent(&parent->transform());
    expectNear(child->transform().position(), {1, 0, 0});
    expectNear(child->transform().localPosition(), {2, 0, 0});  // world -z is the parent's +x
    parent->transform().setPosition({0, 0, 0});
    expectNear(child->transform().position(), {0, 0, -2});
    child->transform().setParent(nullptr);
    expectNear(child->transform().position(), {0, 0, -2});
}

TEST(Transform, RotateAboutOwnAxesAndLookAt) {
    TestEngine t;
    auto o = t->createObject("WhiteBall");
    o->transform().rotate({0, 90, 0});
    o->transform().rotate({0, 90, 0});
    expectNear(o->transform().forward(), {0, 0, -1});
    o->transform().setPosition({2, 0.5f, 2});
    o->transform().lookAt({2, 0.5f, 10});
    expectNear(o->transform().forward(), {0, 0, 1});
    o->transform().lookAt({-1, 0.5f, -1});
    expectNear(o->transform().forward(), glm::normalize(glm::vec3(-3, 0, -3)));
    expectNear(o->transform().up(), {0, 1, 0});
}

TEST(Transform, VersionChangesOnReparentingAndNeverRepeats) {
    TestEngine t;
    auto a = t->createObject("A");
    auto b = t->createObject("B");
    auto child = t->createObject("Child");
    child->transform().setParent(&a->transform(), false);
    a->transform().setLocalPosition({1, 0, 0});
    std::vector<std::uint64_t> seen{child->transform().version()};
    // Moved under another parent with its local pose kept: the world pose jumps. A per-transform count
    // summed along the chain could come back to the value it had under the first parent here.
    child->transform().setParent(&b->transform(), false);
    seen.push_back(child->transform().version());
    b->transform().setLocalPosition({0, 0, 3});  // an ancestor's change reaches the child
    seen.push_back(child->transform().version());
    child->transform().setParent(&a->transform(), false);
    seen.push_back(child->transform().version());
    child->transform().setParent(nullptr, false);
    seen.push_back(child->transform().version());
    for (std::size_t i = 1; i < seen.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(seen[i], seen[j]) << "version " << i << " repeats " << j;
    const std::uint64_t still = child->transform().version();
    a->transform().setLocalPosition({5, 0, 0});  // no longer its parent: no change
    EXPECT_EQ(child->transform().version(), still);
}

}  // namespace
}  // namespace Baizora::test
