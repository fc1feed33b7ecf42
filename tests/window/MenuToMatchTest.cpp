// A player's way through the game in an offscreen window, every input a real SDL event: the menu,
// the match set-up, a practice match with one shot, the pause panel, and back to the menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/players/AIPlayer.h"
#include "game/screens/TouchButton2.h"
#include "host/Time.h"
#include "support/HubJournal.h"
#include "window/WindowRig.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;

// Clicks the middle of the touch zone of the button at `path`, then plays frames until its press
// has come through the hub (the flash peaks an eighth of a second after the hit); false if never.
bool press(WindowRig& rig, const HubJournal& hub, const std::string& path) {
    GameObject* object = rig.engine->find(path).get();
    TouchButton2* button = object ? object->getComponent<TouchButton2>().get() : nullptr;
    if (!button || !object->activeInHierarchy()) return false;
    const glm::vec4 z = button->getTouchZone();
    const std::string line = "buttonPress:" + object->name();
    const int before = hub.count(line);
    rig.click({z.x + 0.5f * z.z, z.y + 0.5f * z.w});
    for (int i = 0; i < 30 && hub.count(line) == before; ++i) rig.frames(1);
    rig.frames(1);  // a scene load asked for by the press lands at the end of a frame
    return hub.count(line) == before + 1;
}

bool active(const WindowRig& rig, const std::string& path) {
    GameObject* o = rig.engine->find(path).get();
    return o && o->activeInHierarchy();
}

TEST(GameWindow, APlayerGoesFromTheMenuIntoAPracticeShotAndPausesBackToTheMenu) {
    WindowRig rig(0);
    ASSERT_TRUE(rig.ready());
    HubJournal hub;
    hub.clock = &rig.engine->time();
    rig.frames(2);  // the buttons take their zones from the window's size in their first update
    hub.clear();    // the demonstration's own start
    ASSERT_TRUE(active(rig, "MenuScreens/MainPanel"));

    ASSERT_TRUE(press(rig, hub, "MenuScreens/MainPanel/SinglePlayer"));
    EXPECT_TRUE(active(rig, "MenuScreens/ConfigPanel"));
    EXPECT_FALSE(active(rig, "MenuScreens/MainPanel"));
    ASSERT_TRUE(press(rig, hub, "MenuScreens/ConfigPanel/StartGame"));
    // Fresh settings: eight-ball (scene 1), and "Practice", one person alone.
    ASSERT_EQ(rig.engine->sceneIndex(), 1);
    EXPECT_FALSE(rig.engine->find("MenuScreens"));
    EXPECT_TRUE(rig.engine->find("8Ball"));
    EXPECT_TRUE(rig.engine->findAll<AIPlayer>().empty());

    ASSERT_TRUE(rig.untilPersonAims());
    rig.key(SDLK_SPACE);
    rig.frames(20);
    EXPECT_EQ(hub.count("fireBall"), 1);
    ASSERT_TRUE(rig.cueBall()->isRolling());

    // Pause mid-shot: game time stops at once, the panel slides in over a second of real time.
    ASSERT_TRUE(press(rig, hub, "MatchScreens/Pause"));
    EXPECT_EQ(rig.engine->time().timeScale(), 0.0f);
    const double gameTime = rig.engine->time().time();
    const glm::vec3 rolling = rig.cueBall()->transform().position();
    rig.frames(70);
    EXPECT_EQ(rig.engine->time().time(), gameTime);
    EXPECT_EQ(rig.cueBall()->transform().position(), rolling);
    // Slid in, the panel's buttons lie wholly on the screen.
    const std::string menu = "MatchScreens/PauseSlide/Main Menu";
    const glm::vec4 z = rig.engine->find(menu)->getComponent<TouchButton2>()->getTouchZone();
    EXPECT_GE(z.x, 0.0f);
    EXPECT_LE(z.x + z.z, static_cast<float>(rig.engine->screen().width));

    ASSERT_TRUE(press(rig, hub, menu));
    EXPECT_EQ(rig.engine->sceneIndex(), 0);
    EXPECT_EQ(rig.engine->time().timeScale(), 1.0f);
    EXPECT_TRUE(active(rig, "MenuScreens/MainPanel"));
    EXPECT_FALSE(rig.engine->find("MatchScreens"));
    rig.frames(2);

    // The menu hears "StartGame" before the journal does, so its connect comes first. The last
    // start is the demonstration's, back behind the menu.
    EXPECT_THAT(
        hub.lines({"connect", "startGame", "buttonPress", "fireBall", "gameover"}),
        ElementsAre("buttonPress:SinglePlayer", "connect:true:1:1:0", "buttonPress:StartGame", "startGame",
                    "fireBall", "buttonPress:Pause", "buttonPress:Main Menu", "startGame"));
    EXPECT_TRUE(rig.problems.empty()) << rig.problems.front();
}

}  // namespace
}  // namespace Baizora::test
