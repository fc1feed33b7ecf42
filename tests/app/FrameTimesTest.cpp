// The histogram behind --frame-stats: its percentiles against the exact ones of the same frames.
#include <gtest/gtest.h>

#include "app/FrameTimes.h"

namespace Baizora::test {
namespace {

TEST(FrameTimes, PercentilesLieWithinHalfABucketOfTheExactOnes) {
    FrameTimes t;
    EXPECT_EQ(t.percentile(0.5), 0.0);  // no frames yet
    // 1 to 1000 ms once each: the exact median (rank 500 of 0..999) is 500.5 rounded to 501, the
    // 95th percentile 950.
    for (int ms = 1000; ms >= 1; --ms) t.add(ms);
    EXPECT_EQ(t.count(), 1000u);
    EXPECT_NEAR(t.percentile(0.5), 501.0, 501.0 * 0.006);
    EXPECT_NEAR(t.percentile(0.95), 950.0, 950.0 * 0.006);
    EXPECT_NEAR(t.percentile(0.0), 1.0, 0.006);
    EXPECT_NEAR(t.percentile(1.0), 1000.0, 1000.0 * 0.006);
}

TEST(FrameTimes, FramesBeyondTheRangeCountAsItsEnds) {
    FrameTimes t;
    for (double ms : {0.0, -3.0, 1e-9}) t.add(ms);
    EXPECT_NEAR(t.percentile(0.5), 0.01, 0.0001);
    FrameTimes slow;
    for (double ms : {2e4, 1e12}) slow.add(ms);
    EXPECT_GT(slow.percentile(1.0), 1e4);
    EXPECT_LT(slow.percentile(1.0), 1.1e4);
    EXPECT_EQ(slow.count(), 2u);
}

}  // namespace
}  // namespace Baizora::test
