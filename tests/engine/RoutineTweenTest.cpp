// Timed routines and tweens: game time stops them, real time does not.
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

// Steps a test engine by whole frames, sixty to the second, and reads what routines and tweens
// left behind. Waiter suspends in a coroutine and records the frame and game time at which it went
// on; -1 means it has not. The tween tests read positions and what the completion callback set. A
// time scale of zero parts game time from real time.
class Waiter : public Component {
public:
    float wait = 2.0f;
    int resumedAtFrame = -1;
    double resumedAtTime = -1.0;

    Routine run() {
        co_await WaitSeconds{wait};
        resumedAtFrame = static_cast<int>(world().time().frameCount());
        resumedAtTime = world().time().time();
    }
};

TEST(Routine, WaitsInScaledGameTimeAndStandsStillWhilePaused) {
    TestEngine t;
    auto waiter = t->createObject("W")->addComponent<Waiter>();
    waiter->startRoutine(waiter->run());

    t.frames(60);  // 1 s
    t->time().setTimeScale(0.0f);
    t.frames(600);  // 10 s of real time, none of game time
    EXPECT_EQ(waiter->resumedAtFrame, -1);
    t->time().setTimeScale(1.0f);
    // Game time stands at 1 s, so these bring it to 119/60, about 1.98 s, just short of the wait.
    t.frames(59);
    EXPECT_EQ(waiter->resumedAtFrame, -1);
    // Two frames, not one, since 120 added steps of 1/60 s may round to slightly under 2 s.
    t.frames(2);
    // Resumed in the first frame whose game time reached 2 s.
    EXPECT_NEAR(waiter->resumedAtTime, 2.0, 1.0 / 60.0 + 1e-6);
    EXPECT_GE(waiter->resumedAtTime, 2.0 - 1e-6);
}

TEST(Routine, EndsWithoutResumingWhenItsObjectGoes) {
    TestEngine t;
    auto obj = t->createObject("W");
    auto waiter = obj->addComponent<Waiter>();
    waiter->wait = 0.0f;
    waiter->startRoutine(waiter->run());
    t->destroy(*obj);
    t.frames(3);
    EXPECT_EQ(t->routines().count(), 0u);  // the frame held only a Routine; nothing dangles
}

TEST(Routine, WaitOfZeroResumesNextFrame) {
    TestEngine t;
    auto waiter = t->createObject("W")->addComponent<Waiter>();
    waiter->wait = 0.0f;
    // Moves the frame count to 1 first, so a resume in the following frame reads 2.
    t.frames(1);
    waiter->startRoutine(waiter->run());
    t.frames(1);
    EXPECT_EQ(waiter->resumedAtFrame, 2);
}

TEST(Tween, EasesOutAndFinishesOnTargetWithCallback) {
    TestEngine t;
    auto obj = t->createObject("Panel");
    int done = 0;
    t->tweens().moveX(obj, 100.0f, 1.0f, {.delay = 0.5f, .realTime = false, .onComplete = [&] { ++done; }});
    t.frames(29);  // within the delay
    EXPECT_FLOAT_EQ(obj->transform().position().x, 0.0f);
    t.frames(7);  // 0.1 s into the move: exponential ease-out is already about half-way
    const float early = obj->transform().position().x;
    // With 36 frames run, 0.6 s less the 0.5 s delay is a tenth of the move: 1 - 2^(-10 * 0.1) =
    // 0.5, so x is near 50.
    EXPECT_GT(early, 45.0f);
    EXPECT_LT(early, 60.0f);
    t.frames(60);
    EXPECT_FLOAT_EQ(obj->transform().position().x, 100.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t->tweens().isMoving(obj));
}

TEST(Tween, GameTimeTweenStandsStillWhilePausedButRealTimeTweenGoesOn) {
    TestEngine t;
    auto game = t->createObject("Game");
    auto real = t->createObject("Real");
    t->tweens().moveXY(game, {10.0f, 5.0f}, 1.0f);
    t->tweens().moveXY(real, {10.0f, 5.0f}, 1.0f, {.realTime = true, .onComplete = {}});
    t->time().setTimeScale(0.0f);
    t.frames(120);
    EXPECT_FLOAT_EQ(game->transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(real->transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(real->transform().position().y, 5.0f);
}

TEST(Tween, ObjectDestroyedMidTweenEndsItWithoutCallback) {
    TestEngine t;
    auto obj = t->createObject("Panel");
    bool called = false;
    t->tweens().moveX(obj, 1.0f, 1.0f,
                      {.delay = 0.0f, .realTime = false, .onComplete = [&] { called = true; }});
    t->destroy(*obj);
    // Twice the tween's length, so a callback still pending would have fired by now.
    t.frames(120);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Baizora::test
