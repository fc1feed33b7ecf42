// baizora-sim shot: its JSON on a real shot, and exit code 2 with a one-line message for bad scenarios.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace Baizora::test {
namespace {

struct Run {
    int code;
    std::string out, err;
};

Run sim(const TempDir& dir, const std::string& scenario) {
    const auto file = dir.write("scenario.json", scenario);
    const std::string cmd = std::string(BAIZORA_SIM_BINARY) + " shot " + file.string() + " >" +
                            (dir / "out").string() + " 2>" + (dir / "err").string();
    const int status = std::system(cmd.c_str());
    return {WEXITSTATUS(status), TempDir::read(dir / "out"), TempDir::read(dir / "err")};
}

TEST(SimShot, PrintsTheShotAsOneJsonObject) {
    TempDir dir;
    auto r = sim(dir, R"({"table": "9Ball", "place": {"WhiteBall": [-5, 0], "Ball1": [0, 0]},
                         "remove": ["Ball2"], "aim": [2, 0], "power": 0.3, "trace": 0.1, "maxSeconds": 30})");
    ASSERT_EQ(r.code, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_FLOAT_EQ(j["table"]["xMax"].get<float>(), 22.22f);
    EXPECT_FLOAT_EQ(j["table"]["ballRadius"].get<float>(), 0.5f);
    EXPECT_TRUE(j["atRest"].get<bool>());
    EXPECT_EQ(j["balls"].size(), 9u);  // the cue ball and Ball1, Ball3 ... Ball9
    EXPECT_EQ(j["balls"][0]["name"], "WhiteBall");
    EXPECT_EQ(j["contacts"][0]["a"], "Ball1");  // the first contact is the cue ball on Ball1
    EXPECT_EQ(j["contacts"][0]["b"], "WhiteBall");
    EXPECT_NEAR(j["contacts"][0]["t"].get<double>(), 4.0 / 30.0, 0.03);
    ASSERT_TRUE(j.contains("paths"));
    EXPECT_NEAR(j["paths"]["WhiteBall"][1][0].get<double>(), 0.1, 1e-6);
}

TEST(SimShot, TipBelowCentreDrawsTheCueBallBack) {
    TempDir dir;
    auto r = sim(dir, R"({"place": {"WhiteBall": [-5, 0], "Ball1": [0, 0]}, "aim": [1, 0], "power": 0.6,
                         "tip": [0, -0.5], "trace": 0.05, "maxSeconds": 3})");
    ASSERT_EQ(r.code, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    float back = 0.0f;
    for (auto& sample : j["paths"]["WhiteBall"]) back = std::min(back, sample[1].get<float>());
    EXPECT_LT(back, -6.0f);  // it came back past where it started
}

TEST(SimShot, BadScenariosExitWithCodeTwoAndAOneLineMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"table": "Snooker", "aim": [1, 0], "power": 1})", "unknown table"},
        {R"({"aim": [1, 0], "power": 1, "place": {"Ball16": [0, 0]}})", "no ball \"Ball16\""},
        {R"({"aim": [1, 0], "power": 1, "remove": ["Ball99"]})", "no ball \"Ball99\""},
        {R"({"table": "8Ball", "power": 1})", "\"aim\" is missing"},
        {R"({"aim": ["left", 0], "power": 1})", "\"aim\" must be [dx, dz] numbers"},
        {R"({"aim": [1, 0], "power": "hard"})", "\"power\""},
        {R"({"aim": [1, 0], "power": 1)", "broken JSON"},
        {R"({"aim": [1, 0], "power": 1, "tip": [0.4, 0.4]})", "\"tip\" must be [side, height] within 0.5"},
        {R"({"aim": [1, 0], "power": 1, "tip": "top"})", "\"tip\" must be [side, height]"},
    };
    for (auto& [scenario, fragment] : cases) {
        TempDir dir;
        auto r = sim(dir, scenario);
        EXPECT_EQ(r.code, 2) << scenario;
        EXPECT_NE(r.err.find(fragment), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
}  // namespace Baizora::test
