// A body far faster than any shot (a bug elsewhere, or a damaged file) must not make the physics
// step itself undefined: under the sanitizer build this checks the float-to-int conversion of the
// sub-step count.
#include <gtest/gtest.h>

#include "support/TableFixture.h"

namespace Baizora::test {
namespace {

TEST(RunawaySpeed, AStepAtAnAbsurdSpeedStaysDefined) {
    for (float speed : {5e8f, 1e30f, std::numeric_limits<float>::max()}) {
        TableFixture f;
        f.keepOnly({"WhiteBall"});
        f.fire({speed, 0.0f, 0.0f});
        f.step(2);
        EXPECT_GT(f.t->time().time(), 0.0) << speed;  // the frames ran to their end
    }
}

}  // namespace
}  // namespace Baizora::test
