// Hulls kept for the process: a kept one is the one a fresh computation gives, to the bit.
#include <vector>

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <gtest/gtest.h>

#include "engine/physics/HullCache.h"

namespace Baizora::test {
namespace {

// The bits of everything Bullet reads from the shape.
std::vector<unsigned char> bitsOf(const btConvexHullShape& s) {
    std::vector<unsigned char> bits;
    auto add = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        bits.insert(bits.end(), b, b + n);
    };
    for (int i = 0; i < s.getNumPoints(); ++i) add(&s.getUnscaledPoints()[i], 3 * sizeof(btScalar));
    const btScalar margin = s.getMargin();
    add(&margin, sizeof margin);
    btVector3 lo, hi;
    s.getAabb(btTransform::getIdentity(), lo, hi);
    add(&lo, 3 * sizeof(btScalar));
    add(&hi, 3 * sizeof(btScalar));
    return bits;
}

// A cushion's cross-section drawn along its length: a wedge, nose towards -z.
const std::vector<glm::vec3> kWedge = {{-10, 0, 0},       {10, 0, 0},         {-10, 0.9f, 0},
                                       {10, 0.9f, 0},     {-10, 0.5f, -0.7f}, {10, 0.5f, -0.7f},
                                       {-10, 0.9f, 0.5f}, {10, 0.9f, 0.5f}};

TEST(HullCache, AKeptHullIsTheFreshOneToTheBitAndOtherPointsGetTheirOwn) {
    HullCache kept;
    const auto first = bitsOf(*kept.shape(kWedge, {1, 1, 1}));
    const auto again = bitsOf(*kept.shape(kWedge, {1, 1, 1}));
    HullCache fresh;
    EXPECT_EQ(again, first);
    EXPECT_EQ(bitsOf(*fresh.shape(kWedge, {1, 1, 1})), first);
    EXPECT_EQ(kept.size(), 1u);

    // Scaled, and mirrored through a zero coordinate: other hulls, not the kept one.
    const auto longer = bitsOf(*kept.shape(kWedge, {1.5f, 1, 1}));
    EXPECT_NE(longer, first);
    EXPECT_EQ(longer, bitsOf(*fresh.shape(kWedge, {1.5f, 1, 1})));
    std::vector<glm::vec3> signedZero = kWedge;
    for (auto& p : signedZero) p.z = p.z == 0.0f ? -0.0f : p.z;
    kept.shape(signedZero, {1, 1, 1});
    EXPECT_EQ(kept.size(), 3u);
}

}  // namespace
}  // namespace Baizora::test
