// The name plates on the real scenes: who sits where, the one to play marked, the eight-ball group
// once a real shot has given it, and the nine-ball's lowest ball beside the player to play.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/NamePlates.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "support/MatchScene.h"
#include "support/ScreenRig.h"

namespace Baizora::test {
namespace {

const std::string kPlates = "NamePlates/Seat";

// What seat `seat` shows: its name when its plate is drawn, "" when it is not.
std::string shownName(Engine& engine, const std::string& root, int seat) {
    GameObject* name = engine.find(root + kPlates + std::to_string(seat) + "/Name").get();
    GameObject* plate = engine.find(root + kPlates + std::to_string(seat) + "/Plate").get();
    if (!name || !plate) return "<missing>";
    const ScreenText* text = name->getComponent<ScreenText>().get();
    return text && text->enabled() && plate->getComponent<ScreenTexture>()->enabled() ? text->text : "";
}

bool marked(Engine& engine, int seat) {
    const NamePlates* plates = engine.findFirst<NamePlates>().get();
    const ScreenText* text = engine.find("MatchScreens/" + kPlates + std::to_string(seat) + "/Name")
                                 ->getComponent<ScreenText>()
                                 .get();
    return plates && text && text->color == plates->playingText;
}

// The picture beside seat `seat`'s name; "" when none is shown.
std::string ballShown(Engine& engine, int seat) {
    const ScreenTexture* ball = engine.find("MatchScreens/" + kPlates + std::to_string(seat) + "/Ball")
                                    ->getComponent<ScreenTexture>()
                                    .get();
    return ball && ball->enabled() && ball->texture ? ball->texture->name : "";
}

TEST(NamePlates, EachSeatShowsItsPlayersOwnNameAndAnEmptySeatNothing) {
    const struct {
        int scene, humans, computers;
        const char* root;
        std::vector<std::string> names;
    } cases[] = {
        {1, 1, 1, "MatchScreens/", {"Player 1", "Computer"}},
        {2, 2, 0, "MatchScreens/", {"Player 1", "Player 2"}},
        {1, 1, 0, "MatchScreens/", {"Player 1", ""}},  // practice: one seat
        // The demonstration behind the menu: its two computers as they are named.
        {0, 0, 0, "MenuScreens/", {"Computer 2", "Computer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        ScreenRig r(c.scene, c.humans, c.computers);
        ASSERT_FALSE(r.loadError);
        r.t.frames(10);
        EXPECT_EQ(shownName(*r.t.engine, c.root, 0), c.names[0]);
        EXPECT_EQ(shownName(*r.t.engine, c.root, 1), c.names[1]);
    }
}

TEST(NamePlates, TheShooterIsMarkedAndTheGroupsAppearOnceTheFirstBallDrops) {
    MatchScene s(1);
    Engine& e = *s.t.engine;
    EXPECT_TRUE(marked(e, 0));
    EXPECT_FALSE(marked(e, 1));
    EXPECT_EQ(ballShown(e, 0), "");  // open table
    EXPECT_EQ(ballShown(e, 1), "");
    for (int n = 1; n <= 15; ++n)
        if (n != 3 && n != 12) s.t->destroy(s.ball("Ball" + std::to_string(n))->gameObject());
    s.t.frames(1);
    // Player 1 pots the 3 into the top side pocket: solids for Player 1, stripes for Player 2; the
    // shot is the break and too few balls reached a cushion, so the table passes.
    s.place("Ball3", 0.0f, 9.0f);
    s.white()->transform().setPosition({0.0f, 0.5f, 4.0f});
    s.shoot({0, 0.5f, 9}, 40.0f);
    ASSERT_FALSE(s.ball("Ball3"));
    EXPECT_EQ(ballShown(e, 0), "GUI/GUI_ball01");
    EXPECT_EQ(ballShown(e, 1), "GUI/GUI_ball09");
    EXPECT_FALSE(marked(e, 0));
    EXPECT_TRUE(marked(e, 1));
}

TEST(NamePlates, NineBallShowsTheLowestBallOnTheTableBesideThePlayerToPlay) {
    MatchScene s(2);
    Engine& e = *s.t.engine;
    EXPECT_EQ(ballShown(e, 0), "GUI/GUI_ball01");
    EXPECT_EQ(ballShown(e, 1), "");
    for (int n = 2; n <= 8; ++n) s.t->destroy(s.ball("Ball" + std::to_string(n))->gameObject());
    s.t.frames(1);
    // The 1 goes down: the 9 is the lowest left, beside whoever plays next.
    s.place("Ball1", 0.0f, 9.0f);
    s.white()->transform().setPosition({0.0f, 0.5f, 4.0f});
    s.shoot({0, 0.5f, 9}, 40.0f);
    ASSERT_FALSE(s.ball("Ball1"));
    const int next = marked(e, 0) ? 0 : 1;
    EXPECT_TRUE(marked(e, next));
    EXPECT_EQ(ballShown(e, next), "GUI/GUI_ball09");
    EXPECT_EQ(ballShown(e, 1 - next), "");
}

}  // namespace
}  // namespace Baizora::test
