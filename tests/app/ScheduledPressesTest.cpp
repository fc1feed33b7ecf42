// Buttons pressed at given times on the real menu and match scenes, through the engine's input
// feeder as a mouse would press them: each at its time, in time order, only where it is on the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScheduledPresses.h"
#include "support/ScreenRig.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;
using Press = ScheduledPresses::Press;

// Plays frames of a sixtieth of a second until the clock reaches `seconds`.
void playUntil(ScreenRig& r, double seconds) {
    while (r.t->time().realtimeSinceStartup() < seconds) r.t.frames(1);
}

TEST(ScheduledPresses, ReadsIdAtSeconds) {
    const struct {
        const char* text;
        std::optional<Press> press;
    } cases[] = {
        {"StartGame@2.5", Press{"StartGame", 2.5}},
        {"Main Menu@40", Press{"Main Menu", 40.0}},
        {"a@b@3", Press{"a@b", 3.0}},  // the time follows the last '@'
        {"", std::nullopt},
        {"StartGame", std::nullopt},
        {"@2", std::nullopt},
        {"StartGame@", std::nullopt},
        {"StartGame@0", std::nullopt},
        {"StartGame@-1", std::nullopt},
        {"StartGame@2s", std::nullopt},
        {"StartGame@inf", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = ScheduledPresses::parse(c.text);
        ASSERT_EQ(got.has_value(), c.press.has_value()) << c.text;
        if (!got) continue;
        EXPECT_EQ(got->button, c.press->button) << c.text;
        EXPECT_EQ(got->at, c.press->at) << c.text;
    }
}

TEST(ScheduledPresses, APressAtItsTimeClicksThatButtonAndLetsGo) {
    ScreenRig r(0);
    ASSERT_FALSE(r.loadError);
    ScheduledPresses presses(*r.t.engine, {{"SinglePlayer", 0.5}});
    playUntil(r, 0.45);
    EXPECT_EQ(r.hub.count("buttonPress"), 0);
    EXPECT_TRUE(r.active("MenuScreens/MainPanel"));

    playUntil(r, 1.0);
    ASSERT_THAT(r.hub.lines({"buttonPress"}), ElementsAre("buttonPress:SinglePlayer"));
    // The hit lands in the first frame past 0.5 s, the report at the flash's peak an eighth later.
    const double reported = r.hub.entries.back().time;
    EXPECT_GE(reported, 0.5 + 0.125);
    EXPECT_LT(reported, 0.5 + 0.125 + 3.0 / 60.0);
    EXPECT_TRUE(r.active("MenuScreens/ConfigPanel"));
    EXPECT_FALSE(r.active("MenuScreens/MainPanel"));
    EXPECT_FALSE(r.t->input().mouseButton(0));
    EXPECT_EQ(presses.error(), std::nullopt);
}

TEST(ScheduledPresses, PressesGoInTimeOrderWhateverOrderTheyAreGiven) {
    ScreenRig r(0);
    ASSERT_FALSE(r.loadError);
    ScheduledPresses presses(*r.t.engine, {{"Options", 1.5}, {"ConfigBack", 1.0}, {"SinglePlayer", 0.5}});
    playUntil(r, 2.0);
    EXPECT_EQ(presses.error(), std::nullopt);
    EXPECT_THAT(r.hub.lines({"buttonPress"}),
                ElementsAre("buttonPress:SinglePlayer", "buttonPress:ConfigBack", "buttonPress:Options"));
    EXPECT_TRUE(r.active("MenuScreens/OptionsPanel"));
}

TEST(ScheduledPresses, OnlyAButtonOnTheScreenIsPressedAndNoneIsAnErrorAtItsTime) {
    // "Restart" is on the pause panel, which waits off the screen until the game is paused.
    ScreenRig r(1, 1, 1);
    ASSERT_FALSE(r.loadError);
    ScheduledPresses presses(*r.t.engine, {{"Restart", 0.5}});
    playUntil(r, 0.45);
    EXPECT_EQ(presses.error(), std::nullopt);
    playUntil(r, 0.6);
    EXPECT_EQ(presses.error(),
              "--press Restart@0.5: no button \"Restart\" on the screen at 0.5 s (on it: Pause, ViewToggle)");
    EXPECT_EQ(r.hub.count("buttonPress"), 0);
    EXPECT_FALSE(r.t->input().mouseButton(0));
}

TEST(ScheduledPresses, ThePausePanelsButtonsArePressedOnceItHasSlidIn) {
    ScreenRig r(1, 1, 1);
    ASSERT_FALSE(r.loadError);
    // The clock runs on while the game is paused.
    ScheduledPresses presses(*r.t.engine, {{"Pause", 0.5}, {"Restart", 2.0}});
    playUntil(r, 2.5);
    EXPECT_EQ(presses.error(), std::nullopt);
    EXPECT_THAT(r.hub.lines({"buttonPress"}), ElementsAre("buttonPress:Pause", "buttonPress:Restart"));
    EXPECT_EQ(r.t->time().timeScale(), 1.0f);
    EXPECT_EQ(r.t->sceneIndex(), 1);
}

}  // namespace
}  // namespace Baizora::test
