// Whole computer-versus-computer games: they finish, they repeat for a seed, and the CLI's contract.
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/sim/GameRunner.h"
#include "engine/core/ContentCache.h"
#include "game/GameComponents.h"
#include "game/table/PoolBall.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

std::shared_ptr<ContentCache> freshContent() {
    return std::make_shared<ContentCache>(BAIZORA_DEFAULT_CONTENT_DIR);
}

std::string withoutWallClock(const GameReport& report, unsigned long long seed) {
    nlohmann::ordered_json json = report.toJson(0, seed);
    json.erase("wallSeconds");
    return json.dump();
}

TEST(WholeGames, SeededGamesOfEachKindFinishWithEveryBallOnTheTableOrDown) {
    for (int scene : {1, 2})
        for (unsigned long long seed : {11ull, 12ull, 13ull}) {
            GameSettings s;
            s.scene = scene;
            s.seed = seed;
            const GameReport r = playGame(s, freshContent());
            EXPECT_TRUE(r.finished) << scene << " " << seed << " " << r.result;
            EXPECT_EQ(r.offTable, 0) << scene << " " << seed;
            EXPECT_GT(r.shots, 0);
            EXPECT_TRUE(r.result.ends_with(" Wins!") || r.result.ends_with(" Loses!")) << r.result;
        }
}

// Leaving out the steps in which nothing is awake must not change a game in any way: a different
// order of Bullet's contacts later on would change where the balls go.
TEST(WholeGames, IdleStepsLeftOutPlayTheSameGamesAsSteppedOnes) {
    for (int scene : {1, 2})
        for (unsigned long long seed : {1ull, 2ull}) {
            GameSettings s;
            s.scene = scene;
            s.seed = seed;
            const std::string skipped = withoutWallClock(playGame(s, freshContent()), seed);
            s.skipIdleSteps = false;
            const std::string stepped = withoutWallClock(playGame(s, freshContent()), seed);
            EXPECT_EQ(skipped, stepped) << "scene " << scene << ", seed " << seed;
        }
}

// Nobody sees the simulator's screen, so nothing is laid out on it and the camera stays put: the game
// must not notice.
TEST(WholeGames, GamesWithNoScreenPlayLikeGamesWithOne) {
    for (int scene : {1, 2}) {
        GameSettings s;
        s.scene = scene;
        s.seed = 6;
        const std::string unseen = withoutWallClock(playGame(s, freshContent()), s.seed);
        s.screenShown = true;
        EXPECT_EQ(unseen, withoutWallClock(playGame(s, freshContent()), s.seed)) << "scene " << scene;
    }
}

// The simulator reads the content once and plays every game from it: a game must come out the same
// whether its tables, pictures, clips and cushion hulls were made for it or left over from the games
// before it.
TEST(WholeGames, GamesFromSharedContentPlayLikeGamesFromFreshlyReadContent) {
    const auto shared = freshContent();
    for (int scene : {1, 2, 1})
        for (unsigned long long seed : {3ull, 4ull}) {
            GameSettings s;
            s.scene = scene;
            s.seed = seed;
            EXPECT_EQ(withoutWallClock(playGame(s, shared), seed),
                      withoutWallClock(playGame(s, freshContent()), seed))
                << "scene " << scene << ", seed " << seed;
        }
    EXPECT_GT(shared->hulls().size(), 0u);  // the later games took their hulls from the cache
}

TEST(WholeGames, SameSeedSameGameAndOtherSeedsOtherRacks) {
    GameSettings s;
    s.seed = 5;
    const GameReport a = playGame(s, freshContent()), b = playGame(s, freshContent());
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.shots, b.shots);
    EXPECT_DOUBLE_EQ(a.simSeconds, b.simSeconds);

    // The rack itself: every object ball within half a millimetre (0.005 units per axis) of its spot.
    auto rack = [](std::uint64_t seed) {
        EngineConfig config;
        TempDir dir;
        config.settingsFile = dir / "settings.json";
        config.seed = seed;
        config.logToStderr = false;
        Engine engine(config, gameComponents());
        std::vector<glm::vec3> spots;
        for (auto& ball : engine.instantiate("8BallTable")->getComponentsInChildren<PoolBall>())
            if (ball->ballType != PoolBall::WHITE) spots.push_back(ball->transform().position());
        return spots;
    };
    const auto one = rack(1), again = rack(1), other = rack(2);
    EXPECT_EQ(one, again);
    EXPECT_NE(one, other);
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_LE(std::abs(one[i].x - other[i].x), 0.0101f);
        EXPECT_LE(std::abs(one[i].z - other[i].z), 0.0101f);
    }
}

int run(const std::string& args, std::string& out) {
    TempDir dir;
    const std::string cmd =
        std::string(BAIZORA_SIM_BINARY) + " games " + args + " >" + (dir / "out").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    out = TempDir::read(dir / "out");
    return WEXITSTATUS(status);
}

TEST(SimGames, PrintsALinePerGameThenTheSummary) {
    std::string out;
    ASSERT_EQ(run("--game 9ball --count 2 --seed 7", out), 0) << out;
    std::istringstream lines(out);
    std::string line;
    std::vector<nlohmann::json> docs;
    while (std::getline(lines, line)) docs.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_EQ(docs[0]["game"], 0);
    EXPECT_EQ(docs[1]["seed"], 8);  // game i uses seed S + i
    for (const char* key : {"result", "shots", "fouls", "simSeconds", "wallSeconds", "offTable", "finished"})
        EXPECT_TRUE(docs[0].contains(key)) << key;
    EXPECT_EQ(docs[2]["summary"]["games"], 2);
    EXPECT_EQ(docs[2]["summary"]["finished"], 2);
    EXPECT_GT(docs[2]["summary"]["simSecondsPerWallSecond"].get<double>(), 0.0);
}

TEST(SimGames, UndecidedGameExitsOneAndBadArgumentsTwo) {
    std::string out;
    EXPECT_EQ(run("--game 8ball --count 1 --seed 1 --max-seconds 3", out), 1);
    EXPECT_NE(out.find("\"finished\":false"), std::string::npos) << out;
    for (const char* bad :
         {"--game snooker --count 1 --seed 1", "--game 8ball --count 0 --seed 1", "--game 8ball --count 1",
          "--game 8ball --count 1 --seed -4", "--game 8ball --count 1 --seed 1 --fast"}) {
        EXPECT_EQ(run(bad, out), 2) << bad;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
}

}  // namespace
}  // namespace Baizora::test

namespace Baizora::test {
namespace {

// The demonstration behind the menu is no match of the player's: its end does not stop the run, and
// the fresh table that follows is played on.
TEST(Play, MenuSceneRunsDemonstrationGameAfterDemonstrationGame) {
    TempDir dir;
    const std::string cmd = "BAIZORA_CONFIG_DIR=" + (dir / "cfg").string() + " " + BAIZORA_GAME_BINARY +
                            " --headless --seed 3 --frame-step 0.05 --seconds 600 >" +
                            (dir / "out").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    const std::string out = TempDir::read(dir / "out");
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    const std::regex result(R"( +(\d+\.\d) s  Computer( 2)? (Wins|Loses)!)");
    std::vector<double> ends;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch m; std::regex_match(line, m, result)) ends.push_back(std::stod(m[1]));
    EXPECT_GE(ends.size(), 3u) << out;
    ASSERT_FALSE(ends.empty()) << out;
    EXPECT_GT(ends.back(), 300.0) << out;  // still playing in the second half of the run
}

}  // namespace
}  // namespace Baizora::test
