// Two balls found sunk into each other are given the line of centres of their first touch.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/pool/BallContact.h"

namespace Baizora::test {
namespace {

constexpr float kPi = 3.14159265f;

// Ball a runs at 10 units/s along x into ball b at rest; it first touches b at `degrees` off b's
// centre line and is found `late` seconds later, sunk in. The contact normal must be the line of
// centres at that touch, pointing from b to a, whatever the overlap (a sub-step is 1/240 s at most).
TEST(BallContact, FirstTouchIsWhereTheSpheresMetAlongTheirPaths) {
    for (float degrees : {0.0f, 30.0f, 60.0f, 80.0f}) {
        for (float late : {0.0005f, 0.002f}) {
            const float a = degrees * kPi / 180.0f;
            const glm::vec3 touch(-std::cos(a), 0.0f, std::sin(a));
            const glm::vec3 velocity(10.0f, 0.0f, 0.0f);
            const BallPath moving{touch + velocity * late, velocity, 0.5f};
            const BallPath still{glm::vec3(0.0f), glm::vec3(0.0f), 0.5f};
            const float distance = glm::length(moving.centre) - 1.0f;
            ASSERT_LT(distance, 0.0f) << degrees << " degrees, " << late << " s";
            const auto frame = firstTouch(moving, still, distance, 1.0f / 240.0f);
            ASSERT_TRUE(frame) << degrees << " degrees, " << late << " s";
            EXPECT_NEAR(glm::length(frame->normalOnB - touch), 0.0f, 1e-4f)
                << degrees << " degrees, " << late;
            EXPECT_NEAR(glm::length(frame->pointOnB - 0.5f * touch), 0.0f, 1e-4f) << degrees << " degrees";
            EXPECT_NEAR(glm::length(frame->pointOnA - (moving.centre - 0.5f * touch)), 0.0f, 1e-4f)
                << degrees << " degrees";
        }
    }
}

TEST(BallContact, NoSettingBackForBallsNotSunkInOrParting) {
    const BallPath b{glm::vec3(0.0f), glm::vec3(0.0f), 0.5f};
    const BallPath closing{{-0.99f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 0.5f};
    const BallPath parting{{-0.99f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, 0.5f};
    EXPECT_FALSE(firstTouch(closing, b, 0.001f, 1.0f / 240.0f));  // not yet touching
    EXPECT_FALSE(firstTouch(parting, b, -0.01f, 1.0f / 240.0f));
    EXPECT_TRUE(firstTouch(closing, b, -0.01f, 1.0f / 240.0f));
}

}  // namespace
}  // namespace Baizora::test
