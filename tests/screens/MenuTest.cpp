// The menu scene: its panels, the choices kept in the settings, the quality level, the scene each
// start loads, and the demonstration table behind it, all on the real scene file.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/players/BasePlayer.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "support/ScreenRig.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;

// Each prefix ends in a slash so that a button's name can be added to it; the panels themselves
// are looked up by their full path without one.
const std::string kMain = "MenuScreens/MainPanel/", kConfig = "MenuScreens/ConfigPanel/",
                  kOptions = "MenuScreens/OptionsPanel/";

// The heading's object must exist, as the lookup is used at once; only a missing text component
// gives an empty string.
std::string headingOf(const ScreenRig& r) {
    auto text = r.t.engine->find(kConfig + "SetUpHeading")->getComponent<ScreenText>();
    return text ? text->text : "";
}

// A picture component that is missing or has no texture gives an empty name, so the caller's
// comparison fails with a message and the test goes on.
std::string pictureOf(const ScreenRig& r, const std::string& path) {
    auto tex = r.t.engine->find(path)->getComponent<ScreenTexture>();
    return tex && tex->texture ? tex->texture->name : "";
}

// With nothing stored the two halves of the menu differ: the demonstration falls back to nine-ball
// while Start falls back to eight-ball.
TEST(Menu, FreshSettingsShowPracticeANineBallDemoAndStartAnEightBallPracticeMatch) {
    ScreenRig r(0);
    ASSERT_FALSE(r.loadError);
    EXPECT_TRUE(r.active("9Ball"));
    EXPECT_FALSE(r.active("8Ball"));
    EXPECT_EQ(r.t->findAll<BasePlayer>().size(), 2u);  // the two computers of the demonstration
    EXPECT_TRUE(r.t->log().contains("adverts: show banner"));
    EXPECT_TRUE(r.active("MenuScreens/MainPanel"));
    EXPECT_FALSE(r.active("MenuScreens/ConfigPanel"));
    EXPECT_FALSE(r.active("MenuScreens/OptionsPanel"));

    ASSERT_TRUE(r.press(kMain + "SinglePlayer"));
    EXPECT_TRUE(r.active("MenuScreens/ConfigPanel"));
    EXPECT_FALSE(r.active("MenuScreens/MainPanel"));
    EXPECT_EQ(pictureOf(r, kConfig + "Player2Toggle"), "GUI/GUI_opponent_practice");
    ASSERT_TRUE(r.press(kConfig + "StartGame"));
    // ElementsAre with one item also proves that a single connect was sent. Its last two figures
    // are the people and the computers, the same 1 and 0 that the settings hold below.
    EXPECT_THAT(r.hub.lines({"connect"}), ElementsAre("connect:true:1:1:0"));
    EXPECT_EQ(r.t->sceneIndex(), 1);
    // The default of -1 is a count the menu does not store here, so a key that was never written
    // fails the check.
    EXPECT_EQ(r.t->settings().getInt("nomHumans", -1), 1);
    EXPECT_EQ(r.t->settings().getInt("nomAI", -1), 0);
}

// Each case goes into the set-up twice, first by the game's own button and then by Play, to show
// that the choice outlasts leaving the panel. The opponent button then steps through 0 practice, 1
// computer and 2 two players, which become the last two figures of connect: 1:0, 1:1 and 2:0.
TEST(Menu, GameAndOpponentChoicesPickTheMatchScene) {
    struct Case {
        const char* game;
        int toggles;  // presses of the opponent button from a fresh store
        const char* picture;
        std::string connect;
        int scene;
    };
    const Case cases[] = {
        {"9BallButton", 1, "GUI/GUI_opponent_computer", "connect:true:2:1:1", 2},
        {"8BallButton", 2, "GUI/GUI_opponent_2players", "connect:true:1:2:0", 1},
        {"9BallButton", 3, "GUI/GUI_opponent_practice", "connect:true:2:1:0", 2},  // 0, 1, 2, back to 0
    };
    for (const Case& c : cases) {
        ScreenRig r(0);
        ASSERT_TRUE(r.press(kMain + c.game)) << c.game;
        EXPECT_TRUE(r.active("MenuScreens/ConfigPanel"));
        const std::string heading = c.scene == 1 ? "8-Ball" : "9-Ball";
        EXPECT_EQ(headingOf(r), heading) << "the set-up names its game";
        ASSERT_TRUE(r.press(kConfig + "ConfigBack"));
        ASSERT_TRUE(r.press(kMain + "SinglePlayer"));
        EXPECT_EQ(headingOf(r), heading) << "and Play the stored one";
        for (int i = 0; i < c.toggles; ++i) ASSERT_TRUE(r.press(kConfig + "Player2Toggle"));
        // Three presses go 0, 1, 2, 0, and 3 % 3 is 0, so the last case checks the wrap as well as
        // the picture.
        EXPECT_EQ(r.t->settings().getInt("Enemy", -1), c.toggles % 3);
        EXPECT_EQ(pictureOf(r, kConfig + "Player2Toggle"), c.picture);
        ASSERT_TRUE(r.press(kConfig + "StartGame"));
        EXPECT_THAT(r.hub.lines({"connect"}), ElementsAre(c.connect)) << c.game << " " << c.toggles;
        EXPECT_EQ(r.t->sceneIndex(), c.scene);
    }
}

TEST(Menu, StoredOpponentOutsideTheChoicesKeepsThePictureAndStepsBackToTheFirst) {
    ScreenRig r(0);
    // The value is stored after the scene has loaded, and the press must still see it: a menu that
    // had kept the fresh 0 would step to 1, not to 0.
    r.t->settings().setInt("Enemy", 7);
    ASSERT_TRUE(r.press(kMain + "SinglePlayer"));
    ASSERT_TRUE(r.press(kConfig + "Player2Toggle"));
    EXPECT_EQ(r.t->settings().getInt("Enemy", -1), 0);
    ASSERT_TRUE(r.press(kConfig + "ConfigBack"));
    EXPECT_TRUE(r.active("MenuScreens/MainPanel"));
    EXPECT_FALSE(r.active("MenuScreens/ConfigPanel"));
}

// A stored game type or opponent the menu cannot use counts as not stored: Start plays eight-ball,
// the demonstration is nine-ball, and the opponent button steps back to the first choice.
TEST(Menu, StoredValuesOutsideTheirRangeCountAsAbsent) {
    // The choices of opponent are 0 to 2, so 3 is the first value past them. The two extremes
    // catch arithmetic done before the range check, since adding one to 2147483647 overflows. The
    // lowest int is written as a subtraction because 2147483648 does not fit an int.
    for (const int stored : {5, -2, 3, 2147483647, -2147483647 - 1}) {
        ScreenRig r(0);
        r.t->settings().setInt("GameType", stored);
        r.t->settings().setInt("Enemy", stored);
        ASSERT_TRUE(r.press(kMain + "Options"));
        ASSERT_TRUE(r.press(kOptions + "GameToggle"));
        EXPECT_TRUE(r.active("9Ball")) << stored;
        ASSERT_TRUE(r.press(kOptions + "OptionsBack"));
        ASSERT_TRUE(r.press(kMain + "SinglePlayer"));
        ASSERT_TRUE(r.press(kConfig + "Player2Toggle"));
        EXPECT_EQ(r.t->settings().getInt("Enemy", -1), 0) << stored;
        // The press above replaced the bad opponent with 0, so it is stored again; otherwise Start
        // would only meet a usable value.
        r.t->settings().setInt("Enemy", stored);
        ASSERT_TRUE(r.press(kConfig + "StartGame"));
        EXPECT_THAT(r.hub.lines({"connect"}), ElementsAre("connect:true:1:1:0")) << stored;
        EXPECT_EQ(r.t->sceneIndex(), 1) << stored;
        EXPECT_FALSE(r.t->contentError()) << stored;
        EXPECT_TRUE(r.t->log().contains("GameType " + std::to_string(stored) + " is no game; taken as 0"));
    }
}

TEST(Menu, OptionsStepTheQualityLevelAndGoBack) {
    ScreenRig r(0);
    ASSERT_TRUE(r.press(kMain + "Options"));
    EXPECT_TRUE(r.active("MenuScreens/OptionsPanel"));
    EXPECT_FALSE(r.active("MenuScreens/MainPanel"));
    EXPECT_EQ(pictureOf(r, kOptions + "GraphicsToggle"), "GUI/GUI_quality_medium");  // level 1 to begin with
    // The pictures follow the level from its start at 1: the presses give (0 + 2) % 3 = 2, then 0,
    // then 1 again.
    const char* pictures[] = {"GUI/GUI_quality_high", "GUI/GUI_quality_low", "GUI/GUI_quality_medium"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(r.press(kOptions + "GraphicsToggle"));
        EXPECT_EQ(r.t->graphics().qualityLevel(), (i + 2) % 3);
        EXPECT_EQ(pictureOf(r, kOptions + "GraphicsToggle"), pictures[i]);
    }
    // This line comes from the second press, the wrap from 2 to 0: the new level is written first,
    // then the old one.
    EXPECT_TRUE(r.t->log().contains("toggleQuality0 oldquality 2"));
    // Stepping the level leaves no "quality" key in the settings.
    EXPECT_FALSE(r.t->settings().has("quality"));
    ASSERT_TRUE(r.press(kOptions + "OptionsBack"));
    EXPECT_TRUE(r.t->log().contains("optionsBack"));
    EXPECT_TRUE(r.active("MenuScreens/MainPanel"));
    EXPECT_FALSE(r.active("MenuScreens/OptionsPanel"));
}

TEST(Menu, GameToggleRenewsTheDemonstrationForTheStoredGameType) {
    ScreenRig r(0);
    ASSERT_TRUE(r.press(kMain + "8BallButton"));
    EXPECT_TRUE(r.active("9Ball"));  // choosing alone leaves the demonstration alone
    ASSERT_TRUE(r.press(kConfig + "ConfigBack"));
    ASSERT_TRUE(r.press(kMain + "Options"));
    ASSERT_TRUE(r.press(kOptions + "GameToggle"));
    EXPECT_TRUE(r.active("8Ball"));
    EXPECT_FALSE(r.t->find("9Ball"));
    r.t.frames(2);
    // Two is the new table's pair alone; players left over from the nine-ball table would raise
    // the count.
    EXPECT_EQ(r.t->findAll<BasePlayer>().size(), 2u);
}

TEST(Menu, DemonstrationEndingBringsAFreshTableWithItsOwnTwoPlayers) {
    ScreenRig r(0);
    // The old table is kept as a bare address to compare with, and is not used again once the game
    // over has replaced it.
    GameObject* old = r.t->find("9Ball").get();
    BaseGameManager::gameover("Computer Wins!");
    r.t.frames(2);
    GameObject* fresh = r.t->find("9Ball").get();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(r.t->findAll<PoolBall>().size(), 10u);   // one rack and one cue ball
    EXPECT_EQ(r.t->findAll<BasePlayer>().size(), 2u);  // the old table's players left with it
    // Clearing the journal drops the game over sent above, so both counts below belong to the new
    // demonstration. The wait is at most 3600 frames and ends with the first shot.
    r.hub.clear();
    for (int i = 0; i < 60 * 60 && r.hub.count("fireBall") == 0; ++i) r.t.frames(1);
    EXPECT_EQ(r.hub.count("fireBall"), 1);  // the new demonstration plays on
    EXPECT_EQ(r.hub.count("gameover"), 0);
}

// Played out through the engine as behind a real menu, at the fastest frame step: every finished
// demonstration is followed by a fresh one that the computers play in turn, and nothing of the old
// ones stays behind. A game may end before the second computer's first shot (a break and run).
TEST(Menu, DemonstrationGamesFollowOneAnotherPlayedByBothComputers) {
    // The hub's journal is replayed into one record for each game. A record opens with the number
    // of objects in the store, gathers the turns that fired, and is closed by gameover. Equal
    // object counts at every start show that nothing piles up from game to game.
    ScreenRig r(0);
    struct Game {
        std::set<std::string> shooters;  // the turns in which a shot was fired
        std::size_t objectsAtStart = 0;
    };
    std::vector<Game> finished;
    // The first game is already on the table when the scene has loaded, so its count is taken
    // here; startGame sets it for the later ones.
    Game current{{}, r.t->store().objects().size()};
    const auto bothShot = [&] {
        return std::count_if(finished.begin(), finished.end(), [](const Game& g) {
            return g.shooters == std::set<std::string>{"0", "1"};
        });
    };
    std::size_t seen = 0;
    std::string turn;
    // At 0.05 s a frame, 900 * 20 frames are at most 900 seconds of play; the loop ends sooner,
    // once three games have had shots from both computers.
    for (int frame = 0; frame < 900 * 20 && bothShot() < 3; ++frame) {
        r.t.frames(1, 0.05f);
        // The index lives outside the frame loop, so each entry is handled once and in order. The
        // order matters: a shot is credited to the latest playersTurn before it.
        for (; seen < r.hub.entries.size(); ++seen) {
            const HubJournal::Entry& e = r.hub.entries[seen];
            if (e.event == "playersTurn") turn = e.args;
            if (e.event == "fireBall") current.shooters.insert(turn);
            // The exchange files the finished game and leaves an empty record, so the next game's
            // shooters start from nothing.
            if (e.event == "gameover") finished.push_back(std::exchange(current, Game{}));
            if (e.event == "startGame") current.objectsAtStart = r.t->store().objects().size();
        }
    }
    EXPECT_EQ(bothShot(), 3) << finished.size() << " games in " << r.t->time().time() << " s";
    for (const Game& g : finished) {
        EXPECT_FALSE(g.shooters.empty());
        EXPECT_EQ(g.objectsAtStart, finished.front().objectsAtStart);
    }
}

TEST(Menu, EveryButtonLiesOnScreenApartFromTheOthersAndLargeEnoughToTouch) {
    const glm::ivec2 screens[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}};
    for (const glm::ivec2 size : screens) {
        ScreenRig r(0);
        r.t->screen() = {size.x, size.y};
        for (const char* panel : {"MainPanel", "ConfigPanel", "OptionsPanel"}) {
            // One panel is shown at a time, as buttons of different panels may share a place on
            // the screen.
            for (const char* other : {"MainPanel", "ConfigPanel", "OptionsPanel"})
                r.t->find(std::string("MenuScreens/") + other)->setActive(other == std::string(panel));
            r.t.frames(1);
            auto buttons = r.t->find("MenuScreens")->getComponentsInChildren<TouchButton2>();
            ASSERT_GE(buttons.size(), 3u) << panel;
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                // A zone is x, y, width and height in pixels.
                const glm::vec4 z = buttons[i]->getTouchZone();
                const std::string what = std::string(panel) + "/" + buttons[i]->gameObject().name() + " at " +
                                         std::to_string(size.x) + "x" + std::to_string(size.y);
                EXPECT_GE(z.x, 0) << what;
                EXPECT_GE(z.y, 0) << what;
                EXPECT_LE(z.x + z.z, size.x) << what;
                EXPECT_LE(z.y + z.w, size.y) << what;
                // At 1280 x 720 this asks for a height of at least 50.4 pixels.
                EXPECT_GE(z.w, 0.07f * size.y) << what;  // a thumb's width on a phone
                for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                    const glm::vec4 o = buttons[j]->getTouchZone();
                    // Two zones are apart if one ends before the other begins on either axis;
                    // zones that only share an edge pass.
                    const bool apart =
                        z.x + z.z <= o.x || o.x + o.z <= z.x || z.y + z.w <= o.y || o.y + o.w <= z.y;
                    EXPECT_TRUE(apart) << what << " overlaps " << buttons[j]->gameObject().name();
                }
            }
        }
    }
}

TEST(Menu, APictureListWithABadEntryNamesTheEntry) {
    // The null at index 0 is accepted as an entry without a picture, so the message must name
    // index 1. In the last case the value is no array at all, and the message names the field
    // without an index.
    const std::pair<const char*, const char*> cases[] = {
        {R"([null, "GUI/x"])",
         R"(scenes/1.json: M: MainMenuState.enemyTextures[1]: no texture "GUI/x" in content/textures)"},
        {R"([null, 4])",
         "scenes/1.json: M: MainMenuState.enemyTextures[1]: expected the name of a texture, found a number"},
        {R"("GUI/x")",
         R"(scenes/1.json: M: MainMenuState.enemyTextures: expected an array of texture names, found a string)"},
    };
    for (const auto& [list, message] : cases) {
        TestEngine t(gameComponents());
        // The list is set into a scene of one object, written to the test's own content directory
        // before the load reads it.
        t.dir.write(
            "content/scenes/1.json",
            std::string(
                R"({"objects": [{"name": "M", "components": [{"type": "MainMenuState", "enemyTextures": )") +
                list + "}]}]}");
        auto err = t->loadSceneNow(1);
        // The load must have failed before its message can be read, so this check stops the test.
        ASSERT_TRUE(err) << list;
        EXPECT_EQ(err->message(), message);
    }
}

}  // namespace
}  // namespace Baizora::test
