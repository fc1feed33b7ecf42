// The committed ball maps wrap the way the 3D view wraps them: number discs on the equator at
// u = 0.25 and 0.75, the stripe band over the middle 45 % of the ball's height.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "art/BallMap.h"
#include "art/BallPalette.h"
#include "assets/ContentFiles.h"

namespace {

using namespace Baizora;
using Art::BallMapLayout;

constexpr float kPi = 3.14159265f;

// The texel of a direction on the ball, by the inverse of the stated mapping.
Art::Rgb colourAt(const ContentFiles::Picture& map, glm::vec3 d) {
    // The angle as a fraction of a turn runs from -0.5 to 0.5, and subtracting the floor wraps it
    // into 0 to 1. For d = (0, 0, 1) it is -0.25, which becomes 0.75.
    float u = std::atan2(-d.z, d.x) / (2 * kPi);
    u -= std::floor(u);
    // Rounding can push a unit vector's y just past 1, where acos would give NaN, hence the clamp.
    // v is 0 at the top and 0.5 on the equator.
    const float v = std::acos(std::clamp(d.y, -1.0f, 1.0f)) / kPi;
    // A coordinate of exactly 1 would index one past the end, so on a map 128 high the bottom pole
    // reads row 127, not 128.
    const int x = std::min(static_cast<int>(u * static_cast<float>(map.width)), map.width - 1);
    const int y = std::min(static_cast<int>(v * static_cast<float>(map.height)), map.height - 1);
    const unsigned char* p = map.at(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

// A point at `reach` (fraction of the radius, seen face on) from the disc centre, towards `angle`.
glm::vec3 nearDisc(float discU, float reach, float angle) {
    const glm::vec3 centre = Art::ballMapDirection(discU, 0.5f);
    // The centre lies on the equator, at right angles to up, so the cross product already has unit
    // length.
    const glm::vec3 up(0, 1, 0), right = glm::cross(up, centre);
    const glm::vec3 side = std::cos(angle) * right + std::sin(angle) * up;
    // The square root keeps the point on the sphere: a reach of 0.6 goes with 0.8 along the
    // centre. The reach must not exceed 1.
    return glm::normalize(centre * std::sqrt(1 - reach * reach) + side * reach);
}

// A point at height y (fraction of the radius) at longitude u.
glm::vec3 atHeight(float u, float y) {
    return Art::ballMapDirection(u, std::acos(y) / kPi);
}

void expectColour(Art::Rgb seen, Art::Rgb want, const std::string& where) {
    constexpr float kTolerance = 8 / 255.0f;
    EXPECT_NEAR(seen.r, want.r, kTolerance) << where;
    EXPECT_NEAR(seen.g, want.g, kTolerance) << where;
    EXPECT_NEAR(seen.b, want.b, kTolerance) << where;
}

ContentFiles::Picture ball(int n) {
    const auto map = ContentFiles::loadPicture(ContentFiles::contentDir() / "textures/balls" /
                                               ("ball" + std::to_string(n) + ".png"));
    // ASSERT cannot be used in a function that returns a value, so a missing map is recorded here
    // and comes back as an empty picture of size 0 by 0.
    EXPECT_TRUE(map) << "ball" << n << ".png";
    return map.value_or(ContentFiles::Picture{});
}

TEST(BallMap, NumberDiscsAreWhiteWithTheirNumberOnTheEquatorAtTheStatedLongitudes) {
    for (int n = 1; n <= 15; ++n) {
        const ContentFiles::Picture map = ball(n);
        ASSERT_EQ(map.width, BallMapLayout::kWidth);
        ASSERT_EQ(map.height, BallMapLayout::kHeight);
        for (float u : BallMapLayout::kDiscU) {
            const std::string where = "ball " + std::to_string(n) + ", disc at u " + std::to_string(u);
            int ink = 0;
            // Sixteen steps of 22.5 degrees go once round the disc. The samples at 0.92 and 1.06
            // of its radius lie either side of the rim, so the edge itself is not tested.
            for (int k = 0; k < 16; ++k) {
                const float angle = static_cast<float>(k) * kPi / 8;
                expectColour(colourAt(map, nearDisc(u, 0.92f * BallMapLayout::kDiscRadius, angle)),
                             Art::kNumberDiscWhite, where + " inside the rim");
                expectColour(colourAt(map, nearDisc(u, 1.06f * BallMapLayout::kDiscRadius, angle)),
                             Art::ballColour(n), where + " outside the rim");
                for (float r = 0; r < 0.7f; r += 0.05f) {
                    const Art::Rgb c = colourAt(map, nearDisc(u, r * BallMapLayout::kDiscRadius, angle));
                    // Counts dark samples, whose channels average under 0.2. At r = 0 all sixteen
                    // angles hit the same texel, so a dark centre alone scores 16 and cannot pass
                    // the limit of 20.
                    ink += c.r + c.g + c.b < 0.6f ? 1 : 0;
                }
            }
            EXPECT_GT(ink, 20) << where << ": no number in the disc";
        }
    }
}

TEST(BallMap, StripesWearTheirColourOver45PercentOfTheHeightAndSolidsAllOver) {
    const float edge = BallMapLayout::kStripeHalfHeight;
    for (int n = 1; n <= 15; ++n) {
        const ContentFiles::Picture map = ball(n);
        const Art::Rgb colour = Art::ballColour(n);
        // For a solid both expected colours are the same, so one set of checks serves both kinds
        // of ball.
        const Art::Rgb outside = Art::isStripe(n) ? Art::kStripeWhite : colour;
        // These longitudes are a quarter turn from the disc centres at 0.25 and 0.75, which keeps
        // the numbers out of the samples.
        for (float u : {0.0f, 0.5f}) {
            const std::string where = "ball " + std::to_string(n) + " at u " + std::to_string(u);
            for (float y : {-0.95f * edge, 0.0f, 0.95f * edge})
                expectColour(colourAt(map, atHeight(u, y)), colour, where + " in the band");
            for (float y : {-0.95f, -1.05f * edge, 1.05f * edge, 0.95f})
                expectColour(colourAt(map, atHeight(u, y)), outside, where + " beyond the band");
        }
    }
}

}  // namespace
