// Starting a match: the spawner, the loader, the icon strip, and scripted shots on real physics.
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/match/LevelLoader.h"
#include "game/match/PlayerSpawner.h"
#include "support/MatchScene.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;

// Records which templates a spawner asks for.
struct SpawnCase {
    const char* what;
    int scene;
    std::optional<int> humans, ai;  // stored counts; none when not stored
    std::vector<std::string> players;
    bool logged = false;  // a count the table cannot use, reported in the log
};

TEST(MatchSetup, SpawnerCreatesThePlayersTheCountsAskFor) {
    const SpawnCase cases[] = {
        {"nothing stored", 1, {}, {}, {}},
        {"one of each", 1, 1, 1, {"HumanPlayer1", "8BallAIPlayer0"}},
        {"two humans", 1, 2, 0, {"HumanPlayer1", "HumanPlayer2"}},
        {"more humans stored than the table seats", 1, 3, 0, {"HumanPlayer1", "HumanPlayer2"}, true},
        {"two billion humans", 1, 2000000000, 0, {"HumanPlayer1", "HumanPlayer2"}, true},
        {"computers beyond the seat left", 1, 1, 5, {"HumanPlayer1", "8BallAIPlayer0"}, true},
        {"a negative count is none", 1, -2, 2, {"8BallAIPlayer0", "8BallAIPlayer1"}, true},
        {"both stored as none: one person practises", 1, 0, 0, {"HumanPlayer1"}, true},
        {"the menu always gets two computers", 0, 2, 0, {"8BallAIPlayer0", "8BallAIPlayer1"}},
        {"whatever is stored", 0, 2000000000, -1, {"8BallAIPlayer0", "8BallAIPlayer1"}},
    };
    for (const SpawnCase& c : cases) {
        TempDir dir;
        dir.write(
            "content/scenes/" + std::to_string(c.scene) + ".json",
            R"({"objects": [{"name": "Spawner", "components": [{"type": "PlayerSpawner", "aiToSpawn": "8Ball"}]}]})");
        for (const char* name : {"HumanPlayer1", "HumanPlayer2", "8BallAIPlayer0", "8BallAIPlayer1"})
            dir.write(std::string("content/templates/") + name + ".json",
                      std::string(R"({"name": ")") + name + "\"}");
        TestEngine t(gameComponents(), dir / "content");
        if (c.humans) t->settings().setInt("nomHumans", *c.humans);
        if (c.ai) t->settings().setInt("nomAI", *c.ai);
        HubJournal hub;
        ASSERT_FALSE(t->loadSceneNow(c.scene));
        t.frames(1);
        std::vector<std::string> made;
        for (auto& o : t->store().objects())
            if (o->name() != "Spawner") made.push_back(o->name());
        EXPECT_EQ(made, c.players) << c.what;
        EXPECT_EQ(hub.count("startGame"), 1) << c.what;  // always once
        EXPECT_FALSE(t->contentError()) << c.what;
        const bool logged = t->log().contains("taken as") || t->log().contains("seat nobody");
        EXPECT_EQ(logged, c.logged) << c.what;
        EXPECT_FALSE(t->log().contains("instantiate: no template")) << c.what;
    }
}

TEST(MatchSetup, LoaderStoresTheCountsThenLoadsTheSceneAndSurvives) {
    TempDir dir;
    dir.write("content/scenes/0.json",
              R"({"objects": [{"name": "Loader", "components": [{"type": "LevelLoader"}]}]})");
    dir.write("content/scenes/3.json", R"({"objects": [{"name": "Three"}]})");
    TestEngine t(gameComponents(), dir / "content");
    ASSERT_FALSE(t->loadSceneNow(0));
    t.frames(1);
    BaseGameManager::connect(true, 3, 1, 1);
    EXPECT_EQ(t->settings().getInt("nomHumans", -1), 1);
    EXPECT_EQ(t->settings().getInt("nomAI", -1), 1);
    EXPECT_EQ(t->sceneIndex(), 0);  // the load happens at the end of the frame
    t.frames(1);
    EXPECT_EQ(t->sceneIndex(), 3);
    EXPECT_TRUE(t->find("Three"));
    EXPECT_TRUE(t->find("Loader"));
    EXPECT_TRUE(t->log().contains("adverts: get interstitial"));
}

TEST(MatchSetup, PlayerTemplatesGiveSeatsZeroAndOneForEveryCount) {
    const struct {
        int humans, computers;
        std::vector<std::string> seats;
    } cases[] = {{2, 0, {"Player 1", "Player 2"}},
                 {1, 1, {"Player 1", "Computer"}},
                 {0, 2, {"Computer 2", "Computer"}}};
    for (auto& c : cases)
        for (int scene : {1, 2}) {
            MatchScene s(scene, c.humans, c.computers);
            std::vector<std::string> seats;
            for (auto& p : s.match->players()) seats.push_back(p ? p->playerName : "(empty seat)");
            EXPECT_EQ(seats, c.seats) << c.humans << " humans, scene " << scene;
            EXPECT_FALSE(s.t->contentError());
        }
}

TEST(BallIcons, NineBallStripBuildsNineIconsAndDimsPocketedOnes) {
    MatchScene s(2);
    auto icons = s.t->findFirst<PoolIcons>();
    for (int n = 1; n <= 9; ++n) {
        ASSERT_TRUE(icons->icon(n)) << n;
        EXPECT_EQ(icons->icon(n)->color, glm::vec4(0.2f, 0.2f, 0.2f, 0.4f));
        ASSERT_TRUE(icons->icon(n)->texture) << n;  // the real picture of the ball
        EXPECT_EQ(icons->icon(n)->texture->width, 64);
    }
    EXPECT_FALSE(icons->icon(10));  // the tenth component found is the cue ball
    BaseGameManager::ballEnterPocket("TopSide", s.ball("Ball5")->ref<PoolBall>());
    EXPECT_EQ(icons->icon(5)->color, glm::vec4(0.1f, 0.1f, 0.1f, 0.2f));
    BaseGameManager::ballEnterPocket("TopSide", s.white()->ref<PoolBall>());  // changes no icon
    EXPECT_EQ(icons->icon(1)->color, glm::vec4(0.2f, 0.2f, 0.2f, 0.4f));
}

TEST(BallIcons, EightBallGroupsAreLaidOutAsTwoBlocks) {
    MatchScene s(1);
    auto icons = s.t->findFirst<PoolIcons>();
    EXPECT_EQ(icons->icon(3)->color, PoolIcons::kBlack);  // undecided
    EXPECT_FLOAT_EQ(icons->icon(1)->pixelInset.x, 600.0f);
    EXPECT_FLOAT_EQ(icons->icon(9)->pixelInset.x, 100.0f);
    BaseGameManager::playersTurn(1);
    s.hub.clear();
    auto groups = [&] { return s.hub.lines({"setStripesOrSolids"}); };
    BaseGameManager::ballEnterPocket("TopSide", s.ball("Ball8")->ref<PoolBall>());  // the 8 decides nothing
    EXPECT_TRUE(groups().empty());
    BaseGameManager::ballEnterPocket("TopSide", s.ball("Ball3")->ref<PoolBall>());
    EXPECT_THAT(groups(), ElementsAre("setStripesOrSolids:1:false", "setStripesOrSolids:0:true"));
    for (int k = 0; k < 7; ++k) {
        EXPECT_FLOAT_EQ(icons->icon(9 + k)->pixelInset.x, 100.0f + 50.0f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(icons->icon(1 + k)->pixelInset.x, 600.0f + 50.0f * static_cast<float>(k));
    }
    EXPECT_EQ(icons->icon(12)->color, PoolIcons::kGrey);
    EXPECT_EQ(icons->icon(3)->color, glm::vec4(0.1f, 0.1f, 0.1f, 0.2f));  // then the 3 itself dims
    BaseGameManager::ballEnterPocket("TopSide", s.ball("Ball10")->ref<PoolBall>());
    EXPECT_EQ(s.hub.count("setStripesOrSolids:1:false"), 1);
}

// Whole shots as a person plays them: turn the cue ball, set the power, ask for the shot.
TEST(MatchOnTheTable, PottingKeepsTheTableMissingPassesItScratchingIsAFoul) {
    MatchScene s(1);
    // Clear the table down to two balls well apart, as after the break.
    for (int n = 1; n <= 15; ++n)
        if (n != 1 && n != 2) s.t->destroy(s.ball("Ball" + std::to_string(n))->gameObject());
    s.t.frames(1);
    auto& rules = *s.match;
    // The break has been judged once the first shot ends; make that first shot a pot.
    s.place("Ball1", 0.0f, 9.0f);  // two units below the top side pocket
    s.white()->transform().setPosition({0.0f, 0.5f, 4.0f});
    s.shoot({0, 0.5f, 9}, 40.0f);
    EXPECT_EQ(s.hub.count("gameover:Player 1 Loses!"), 0);
    // Only two balls touched a cushion at most on this "break", so it is the break foul: turn passes.
    EXPECT_EQ(s.hub.cards().front(), PoolGameScript8Ball::kBreakFoul);
    EXPECT_EQ(rules.playerTurn(), 1);

    // Player 2, ball in hand: pots Ball2 into the bottom side pocket and keeps the table.
    s.place("Ball2", 0.0f, -9.0f);
    s.white()->transform().setPosition({0.0f, 0.5f, -4.0f});
    s.shoot({0, 0.5f, -9}, 40.0f);
    EXPECT_EQ(s.hub.cards(), std::vector<std::string>{"Player 2 turn!"});
    EXPECT_EQ(rules.playerTurn(), 1);
    EXPECT_FALSE(s.ball("Ball2"));

    // Player 2 again: a soft shot at nothing but the cloth; no wall, nothing down: foul, turn passes.
    s.white()->transform().setPosition({-10.0f, 0.5f, 0.0f});
    s.shoot({-5, 0.5f, 0}, 5.0f);
    EXPECT_EQ(s.hub.cards().front(), PoolGameScript8Ball::kNoContact);
    EXPECT_EQ(rules.playerTurn(), 0);
    EXPECT_TRUE(s.white()->foul);  // ball in hand for player 1

    // Player 1 sends the cue ball into the top side pocket: the scratch card, and the turn passes.
    s.white()->transform().setPosition({0.0f, 0.5f, 6.0f});
    s.shoot({0, 0.5f, 11.0f}, 30.0f);
    EXPECT_EQ(s.hub.cards().front(), PoolGameScript8Ball::kWhitePocketed);
    EXPECT_EQ(rules.playerTurn(), 1);
    EXPECT_NEAR(s.white()->transform().position().x, -11.11f, 1e-3f);  // back on its spot
    EXPECT_FALSE(s.t->contentError());
}

// Balls at rest against a cushion and each other have not met them again when the next shot lets the
// frozen balls go: only a contact that was not there at the end of the step before counts, so a shot
// that meets nothing is the no-contact foul whatever lies along the cushions.
TEST(MatchOnTheTable, BallsRestingInTouchMakeNoContactsOfTheNextShot) {
    MatchScene s(1);
    for (int n = 4; n <= 15; ++n) s.t->destroy(s.ball("Ball" + std::to_string(n))->gameObject());
    s.t.frames(1);
    // The break: the 2 and the 3, frozen together, lie pressed against the top cushion's nose (which meets a
    // ball at z = 10.63), where the cushion holds it through the whole shot; the cue ball pots the 1.
    s.place("Ball2", 10.0f, 10.64f);
    s.place("Ball3", 10.999f, 10.64f);
    s.place("Ball1", 0.0f, 9.0f);
    s.white()->transform().setPosition({0.0f, 0.5f, 4.0f});
    s.shoot({0.0f, 0.5f, 9.0f}, 40.0f);
    ASSERT_EQ(s.hub.cards().front(), PoolGameScript8Ball::kBreakFoul);
    const glm::vec3 rest = s.ball("Ball2")->transform().position(),
                    rest3 = s.ball("Ball3")->transform().position();
    ASSERT_GT(rest.z, 10.63f) << "the 2 is to rest in touch with the cushion";
    ASSERT_LT(glm::distance(rest, rest3), 1.0f) << "and with the 3";
    // Player 2 rolls the cue ball softly along the middle of the table, touching nothing.
    s.white()->transform().setPosition({-10.0f, 0.5f, 0.0f});
    s.shoot({-5.0f, 0.5f, 0.0f}, 5.0f);
    EXPECT_EQ(s.hub.count("ballHitWall"), 0);
    EXPECT_EQ(s.hub.count("ballHitBall"), 0);
    EXPECT_EQ(s.hub.cards().front(), PoolGameScript8Ball::kNoContact);
    EXPECT_NEAR(glm::distance(s.ball("Ball2")->transform().position(), rest), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(s.ball("Ball3")->transform().position(), rest3), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Baizora::test
