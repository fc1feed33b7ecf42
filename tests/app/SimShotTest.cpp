// baizora-sim shot: its JSON on a real shot, and exit code 2 with a one-line message for bad scenarios.
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/sim/ShotRunner.h"
#include "game/table/TableBounds.h"
#include "support/TempDir.h"

namespace Baizora::test {
namespace {

// Plays single shots and checks both the report and the refusals. Most tests go through the built
// simulator: sim writes a scenario into a temporary folder, and simFile runs the program on a file
// and gathers exit code and streams into a SimRun. The test at the highest power calls runShot
// directly and inspects the ShotResult instead. Runs may share a folder, each overwriting the
// files of the one before, because the output has been read into strings by then.
struct SimRun {
    int code;
    std::string out, err;
};

// Keeps the streams in separate files, so that the JSON can be parsed from out and the message
// lines counted in err without one mixing into the other.
SimRun simFile(const TempDir& dir, const std::filesystem::path& file) {
    const std::string cmd = std::string(BAIZORA_SIM_BINARY) + " shot " + file.string() + " >" +
                            (dir / "out").string() + " 2>" + (dir / "err").string();
    const int status = std::system(cmd.c_str());
    return {WEXITSTATUS(status), TempDir::read(dir / "out"), TempDir::read(dir / "err")};
}

SimRun sim(const TempDir& dir, const std::string& scenario) {
    return simFile(dir, dir.write("scenario.json", scenario));
}

TEST(SimShot, PrintsTheShotAsOneJsonObject) {
    TempDir dir;
    // The aim [2, 0] is not of length one: it gives a direction, while the strength comes from
    // power.
    auto r = sim(dir, R"({"table": "9Ball", "place": {"WhiteBall": [-5, 0], "Ball1": [0, 0]},
                         "remove": ["Ball2"], "aim": [2, 0], "power": 0.3, "trace": 0.1, "maxSeconds": 30})");
    ASSERT_EQ(r.code, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_FLOAT_EQ(j["table"]["xMax"].get<float>(), 22.22f);
    EXPECT_FLOAT_EQ(j["table"]["ballRadius"].get<float>(), 0.5f);
    EXPECT_TRUE(j["atRest"].get<bool>());
    // Nine numbered balls and the cue ball make ten, less the removed Ball2.
    EXPECT_EQ(j["balls"].size(), 9u);  // the cue ball and Ball1, Ball3 ... Ball9
    EXPECT_EQ(j["balls"][0]["name"], "WhiteBall");
    EXPECT_EQ(j["contacts"][0]["a"], "Ball1");  // the first contact is the cue ball on Ball1
    EXPECT_EQ(j["contacts"][0]["b"], "WhiteBall");
    // The centres start 5 apart and touch when they are two radii, 1.0, apart, so the cue ball
    // travels 4 units; at 30 units a second that takes about 0.133 s.
    EXPECT_NEAR(j["contacts"][0]["t"].get<double>(), 4.0 / 30.0, 0.03);
    ASSERT_TRUE(j.contains("paths"));
    // A sample starts with its time, followed by x. Sample 1 is therefore at 0.1 s, one trace
    // interval after the start.
    EXPECT_NEAR(j["paths"]["WhiteBall"][1][0].get<double>(), 0.1, 1e-6);
}

TEST(SimShot, TipBelowCentreDrawsTheCueBallBack) {
    TempDir dir;
    auto r = sim(dir, R"({"place": {"WhiteBall": [-5, 0], "Ball1": [0, 0]}, "aim": [1, 0], "power": 0.6,
                         "tip": [0, -0.5], "trace": 0.05, "maxSeconds": 3})");
    ASSERT_EQ(r.code, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    float back = 0.0f;
    // Keeps the smallest x of the path. The cue ball starts at -5, so a minimum of -5 would prove
    // nothing; below -6 it must have rolled back more than a unit behind its start.
    for (auto& sample : j["paths"]["WhiteBall"]) back = std::min(back, sample[1].get<float>());
    EXPECT_LT(back, -6.0f);  // it came back past where it started
}

TEST(SimShot, BadScenariosExitWithCodeTwoAndAOneLineMessage) {
    // Each scenario is paired with a piece of the expected message. Several sit just past a limit:
    // x = 21.75 against 21.7396, or balls at (0, 0) and (0.5, 0.5), whose centres are 0.71 apart
    // where 1.0 is needed. The tip [0.4, 0.4] has each part below 0.5 but a length of 0.57. Values
    // such as 1e39 and 1e-300 do not fit a float: they would turn into infinity and zero.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"table": "Snooker", "aim": [1, 0], "power": 1})", "unknown table"},
        {R"({"aim": [1, 0], "power": 1, "place": {"Ball16": [0, 0]}})", "no ball \"Ball16\""},
        {R"({"aim": [1, 0], "power": 1, "remove": ["Ball99"]})", "no ball \"Ball99\""},
        {R"({"table": "8Ball", "power": 1})", "\"aim\" is missing"},
        {R"({"aim": ["left", 0], "power": 1})", "\"aim\" must be [dx, dz] numbers"},
        {R"({"aim": [1, 0], "power": "hard"})", "\"power\""},
        {R"({"aim": [1, 0], "power": 1)", "broken JSON"},
        // Past what the physics holds: a float-to-int overflow at 5e8, balls through the bed at 50.
        {R"({"aim": [1, 0], "power": 50})", "\"power\" must be a number from 0 to 2"},
        {R"({"aim": [1, 0], "power": 2.01})", "\"power\" must be a number from 0 to 2"},
        {R"({"aim": [1, 0], "power": 1e38})", "\"power\" must be a number from 0 to 2"},
        {R"({"aim": [1, 0], "power": 1, "place": {"WhiteBall": [1000, 1000]}})",
         "\"WhiteBall\" at (1000, 1000) is off the bed (x from -21.7396 to 21.7396, z from -10.6296 to 10.6296)"},
        {R"({"aim": [1, 0], "power": 1, "place": {"WhiteBall": [21.75, 0]}})", "is off the bed"},
        {R"({"aim": [1, 0], "power": 1, "place": {"Ball3": [1e39, 0]}})", "\"Ball3\" at (1e+39, 0) is off"},
        {R"({"aim": [1, 0], "power": 1, "place": {"WhiteBall": [0, 0], "Ball1": [0.5, 0.5]}})",
         "\"Ball1\" overlaps \"WhiteBall\""},
        {R"({"aim": [1, 0], "power": 1, "maxSeconds": 1e9})",
         "\"maxSeconds\" must be a positive number, at most 300"},
        {R"({"aim": [1, 0], "power": 1, "trace": 0.0001})", "more than 20000 samples a ball"},
        {R"({"aim": [1, 0], "power": 1, "trace": 1e-40, "maxSeconds": 1e-30})", "more than 20000 samples"},
        {R"({"aim": [1e-300, 0], "power": 1})", "\"aim\" must not be zero"},
        {R"({"aim": [1, 0], "power": 1, "tip": [0.4, 0.4]})", "\"tip\" must be [side, height] within 0.5"},
        {R"({"aim": [1, 0], "power": 1, "tip": "top"})", "\"tip\" must be [side, height]"},
    };
    for (auto& [scenario, fragment] : cases) {
        TempDir dir;
        auto r = sim(dir, scenario);
        EXPECT_EQ(r.code, 2) << scenario;
        EXPECT_NE(r.err.find(fragment), std::string::npos) << r.err;
        // Exactly one newline means one line of message, even where the JSON itself is broken.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(SimShot, ShotsAtTheHighestPowerKeepEveryBallOnTheClothOrInAPocket) {
    // The power limit is what the physics holds: from near a corner, a side and the head spot, in
    // eight directions each, every ball ends at rest on the bed or pocketed.
    for (const char* table : {"8Ball", "9Ball"})
        for (glm::vec2 from : {glm::vec2(-20.0f, 9.0f), glm::vec2(-8.0f, -10.0f), glm::vec2(-11.11f, 0.0f)})
            for (int i = 0; i < 8; ++i) {
                ShotScenario s;
                s.table = table;
                s.place["WhiteBall"] = from;
                // 0.785 is about a quarter of pi, so the steps are 45 degrees apart. The extra 0.1
                // turns them all by nearly 6 degrees, so that no shot runs parallel to a cushion.
                s.aim = {std::cos(0.785f * static_cast<float>(i) + 0.1f),
                         std::sin(0.785f * static_cast<float>(i) + 0.1f)};
                s.power = static_cast<float>(ShotScenario::kMaxPower);
                auto run = runShot(s, BAIZORA_DEFAULT_CONTENT_DIR);
                // runShot returns either a result or an error text. The assertion has to come
                // before the std::get below, which would throw on a text; the text itself is
                // fetched only when the assertion fails.
                ASSERT_TRUE(std::holds_alternative<ShotResult>(run)) << std::get<std::string>(run);
                const ShotResult& r = std::get<ShotResult>(run);
                EXPECT_TRUE(r.atRest) << table << " " << i;
                TableBounds bed;
                // Values are matched by position alone, so both lists must name the bounds in the
                // same order.
                std::tie(bed.xMin, bed.xMax, bed.zMin, bed.zMax, bed.bedY, bed.ballRadius) =
                    std::tuple(r.xMin, r.xMax, r.zMin, r.zMax, r.bedY, r.ballRadius);
                // A pocketed ball passes wherever it lies; only the others are held to the bed.
                for (auto& b : r.balls)
                    EXPECT_TRUE(b.pocketed || bed.holdsBallAt(b.pos))
                        << table << " from " << from.x << "," << from.y << " dir " << i << ": " << b.name
                        << " at " << b.pos.x << "," << b.pos.y << "," << b.pos.z;
            }
}

// Ball1 shares the cue ball's spot, which would be refused as an overlap if it were still on the
// table. The power of 0 is the lower end of the accepted range.
TEST(SimShot, ABallTakenOffTheTableMayBePlacedOnTheSpotOfAnother) {
    TempDir dir;
    auto r =
        sim(dir, R"({"table": "9Ball", "remove": ["Ball1"], "place": {"WhiteBall": [0, 0], "Ball1": [0, 0]},
                         "aim": [1, 0], "power": 0})");
    EXPECT_EQ(r.code, 0) << r.err;
}

// 3e38 still fits a float, but its square does not, so working out the length in floats would
// overflow and lose the direction.
TEST(SimShot, AHugeAimKeepsItsDirection) {
    TempDir dir;
    const auto huge = sim(dir, R"({"aim": [3e38, 3e38], "power": 0.4, "maxSeconds": 5})");
    const auto unit = sim(dir, R"({"aim": [1, 1], "power": 0.4, "maxSeconds": 5})");
    ASSERT_EQ(huge.code, 0) << huge.err;
    // Comparing the whole text also requires that the report holds nothing that differs from run
    // to run.
    EXPECT_EQ(huge.out, unit.out);
    // Two shots that both went nowhere would compare equal too, hence the check for contacts.
    EXPECT_FALSE(nlohmann::json::parse(huge.out)["contacts"].empty());  // the cue ball went somewhere
}

TEST(SimShot, WhatIsNotAScenarioFileGetsAShortMessage) {
    TempDir dir;
    const std::string longName(100000, 'x');
    // The entries run in order and match fragments by index. The first passes the folder itself,
    // the second a name that was never written.
    const SimRun cases[] = {
        simFile(dir, dir.path()),
        simFile(dir, dir / "missing.json"),
        sim(dir, R"({"table": ")" + longName + R"(", "aim": [1, 0], "power": 1})"),
        sim(dir, R"({"aim": [1, 0], "power": 1, "place": {")" + longName + R"(": [0, 0]}})"),
    };
    const char* fragments[] = {"is a folder, not a file", "cannot open the file", "unknown table \"xxx",
                               "no ball \"xxx"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].code, 2) << i;
        EXPECT_NE(cases[i].err.find(fragments[i]), std::string::npos) << cases[i].err.substr(0, 200);
        // With a name of 100000 characters, a message under 300 can hold only its beginning.
        EXPECT_LT(cases[i].err.size(), 300u) << "the name is cut short, not echoed whole";
    }
}

}  // namespace
}  // namespace Baizora::test
