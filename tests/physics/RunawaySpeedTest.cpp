// A body far faster than any shot (a bug elsewhere, or a damaged file) must not make the physics
// step itself undefined: under the sanitizer build this checks the float-to-int conversion of the
// sub-step count.
#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "support/TableFixture.h"

namespace Baizora::test {
namespace {

TEST(RunawaySpeed, AStepAtAnAbsurdSpeedStaysDefinedAndLeavesTheOtherBallsAlone) {
    for (float speed : {5e8f, 1e30f, std::numeric_limits<float>::max()}) {
        SCOPED_TRACE(speed);
        TableFixture f;
        f.keepOnly({"WhiteBall", "Ball1"});
        const glm::vec3 still = f.pos("Ball1");
        const double before = f.t->time().time();
        f.fire({speed, 0.0f, 0.0f});
        f.step(2);
        EXPECT_NEAR(f.t->time().time() - before, 2.0 * f.stepSeconds(),
                    1e-9);  // both frames ran to their end
        // The runaway went through nothing and disturbed nothing: the ball it passed lies where it lay.
        EXPECT_EQ(f.pos("Ball1"), still);
        EXPECT_EQ(f.body("Ball1").velocity(), glm::vec3(0.0f));
    }
}

}  // namespace
}  // namespace Baizora::test
