// The parts of the screen the renderer restores under moving things.
#include <array>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ScreenRegion.h"

namespace Baizora::test {
namespace {

using render::ScreenRegion;

// A camera at the origin looking down -z, 90 degrees wide on a 200 x 100 screen.
glm::mat4 viewProjection() {
    return glm::perspective(glm::radians(90.0f), 2.0f, 0.5f, 100.0f);
}

std::array<glm::vec3, 8> box(glm::vec3 lo, glm::vec3 hi) {
    std::array<glm::vec3, 8> c;
    for (int i = 0; i < 8; ++i) c[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    return c;
}

TEST(ScreenRegionTest, BoundsOfShapesInFrontBehindAndAcrossTheEye) {
    struct Case {
        const char* what;
        glm::vec3 lo, hi;
        glm::ivec4 expected;  // x, y, width, height; width 0 for nothing
    };
    const Case cases[] = {
        // At distance 9.5 (the cube's near face) a unit spans 100 / 9.5 pixels: the cube covers
        // pixels 97.4 to 102.6 about (100, 50), plus the 2-pixel margin each side.
        {"centred in view", {-0.5f, -0.5f, -10.5f}, {0.5f, 0.5f, -9.5f}, {95, 45, 10, 10}},
        {"behind the eye", {-1.0f, -1.0f, 5.0f}, {1.0f, 1.0f, 8.0f}, {0, 0, 0, 0}},
        {"off to the side", {30.0f, -1.0f, -11.0f}, {32.0f, 1.0f, -9.0f}, {0, 0, 0, 0}},
        // A cue reaching from the table to behind the player's head: its near part fills the
        // lower screen, so the bounds run to the bottom edge rather than folding over.
        {"across the near plane", {-0.2f, -3.0f, -20.0f}, {0.2f, -2.6f, 3.0f}, {0, 0, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenRegion region({200, 100});
        const auto corners = box(c.lo, c.hi);
        region.addConvex(viewProjection(), corners);
        if (c.expected.z == 0) {
            EXPECT_TRUE(region.empty());
            continue;
        }
        ASSERT_EQ(region.rects().size(), 1u);
        const glm::ivec4 r = region.rects()[0];
        if (c.expected.w == 0) {
            EXPECT_EQ(r.y, 0);
            EXPECT_GT(r.w, 30);
            EXPECT_LT(r.y + r.w, 60);
            continue;
        }
        EXPECT_EQ(r, c.expected);
    }
}

TEST(ScreenRegionTest, OverlapsMergeAndALargeRegionBecomesTheWholeScreen) {
    ScreenRegion region({200, 100});
    region.add({10, 10, 20, 20});
    region.add({25, 25, 20, 20});   // overlaps the first
    region.add({44, 5, 10, 30});    // overlaps the union of the first two only
    region.add({150, 60, 10, 10});  // apart
    region.add({190, 90, 40, 40});  // clipped to the screen
    const auto& rects = region.rects();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], glm::ivec4(10, 5, 44, 40));
    EXPECT_EQ(rects[1], glm::ivec4(150, 60, 10, 10));
    EXPECT_EQ(rects[2], glm::ivec4(190, 90, 10, 10));

    region.add({0, 0, 150, 90});
    ASSERT_EQ(region.rects().size(), 1u);
    EXPECT_EQ(region.rects()[0], glm::ivec4(0, 0, 200, 100));
}

}  // namespace
}  // namespace Baizora::test
