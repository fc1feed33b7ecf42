// World values through the parent chain, own-axis rotation and look-at.
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// World values are kept between changes: after each change anywhere up the chain they must be exactly
// those of a chain built afresh with the same local values and never asked before.
TEST(Transform, KeptWorldValuesMatchAFreshChainAfterEveryChange) {
    TestEngine t;
    struct Chain {
        Ref<GameObject> root, mid, leaf;
    };
    auto build = [&](const char* name) {
        Chain c{t->createObject(std::string(name) + "Root"), t->createObject(std::string(name) + "Mid"),
                t->createObject(std::string(name) + "Leaf")};
        c.mid->transform().setParent(&c.root->transform(), false);
        c.leaf->transform().setParent(&c.mid->transform(), false);
        return c;
    };
    auto copyLocals = [](const Chain& from, const Chain& to) {
        for (auto [a, b] : {std::pair{from.root, to.root}, {from.mid, to.mid}, {from.leaf, to.leaf}}) {
            b->transform().setLocalPosition(a->transform().localPosition());
            b->transform().setLocalRotation(a->transform().localRotation());
            b->transform().setLocalScale(a->transform().localScale());
        }
    };
    const Chain kept = build("Kept");
    const std::vector<std::function<void()>> changes{
        [&] {
            kept.root->transform().setLocalPosition({3, 1, -2});
        },
        [&] {
            kept.mid->transform().setLocalRotation(Transform::fromEuler({10, 35, -5}));
        },
        [&] {
            kept.root->transform().setLocalScale({2, 2, 2});
        },
        [&] {
            kept.leaf->transform().setPosition({0.25f, 0.5f, 7});
        },
        [&] {
            kept.root->transform().rotate({0, -70, 0});
        },
        [&] {
            kept.mid->transform().setLocalPosition({-1, 0, 4});
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        (void)kept.leaf->transform().position();  // the values are derived and kept before the change
        changes[i]();
        const Chain fresh = build("Fresh");
        copyLocals(kept, fresh);
        for (auto [a, b] : {std::pair{kept.mid, fresh.mid}, {kept.leaf, fresh.leaf}}) {
            EXPECT_EQ(a->transform().position(), b->transform().position()) << "change " << i;
            EXPECT_EQ(a->transform().rotation(), b->transform().rotation()) << "change " << i;
            EXPECT_EQ(a->transform().lossyScale(), b->transform().lossyScale()) << "change " << i;
        }
    }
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
