// The baizora program in a window, as a person or a script starts it.
#include <cstdlib>
#include <regex>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace Baizora::test {
namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome play(const TempDir& dir, const std::string& environment, const std::string& args) {
    const std::string cmd = "BAIZORA_CONFIG_DIR=" + (dir / "cfg").string() + " " + environment + " " +
                            BAIZORA_GAME_BINARY + " " + args + " >" + (dir / "out").string() + " 2>" +
                            (dir / "err").string();
    const int status = std::system(cmd.c_str());
    return {WEXITSTATUS(status), TempDir::read(dir / "out"), TempDir::read(dir / "err")};
}

TEST(PlayCommand, AMatchInAWindowWritesItsLastFrameAndItsFrameStatistics) {
    TempDir dir;
    const std::string shot = (dir / "last.png").string();
    // Under the sanitizers, Mesa's driver state is reported as leaked from JIT code no suppression
    // can name (as for the render tests); leak checks are off for this run only.
    const Outcome r = play(dir, "ASAN_OPTIONS=detect_leaks=0",
                           "--scene 2 --seconds 2 --size 320x180 --quality 0 --seed 4 --frame-stats "
                           "--screenshot " +
                               shot);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(
        std::regex_match(r.out, std::regex(R"(\{"frames":[1-9]\d*,"fps":[\d.]+,"p50Ms":[\d.]+,)"
                                           R"("p95Ms":[\d.]+,"cpuPercent":\d+,"maxRssMb":[\d.]+\}\n)")))
        << r.out;
    const std::string png = TempDir::read(shot);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Width and height, big-endian, in the header chunk.
    const auto word = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(word(16), 320);
    EXPECT_EQ(word(20), 180);
}

TEST(PlayCommand, NoDisplayIsOneLineWithSdlsReason) {
    TempDir dir;
    const Outcome r = play(dir, "SDL_VIDEODRIVER=no-such-driver", "--seconds 1");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(
        std::regex_match(r.err, std::regex(R"(baizora: cannot open a window \(.+\); use --headless\n)")))
        << r.err;
}

TEST(PlayCommand, RefusedValuesAreOneLineEach) {
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--scene 3", "--scene must be 0, 1 or 2"},
        {"--size 1280", "--size must be WIDTHxHEIGHT, such as 1280x720"},
        {"--size 0x720", "--size must be WIDTHxHEIGHT, such as 1280x720"},
        {"--size 16384x16384", "--size must be WIDTHxHEIGHT, such as 1280x720, at most 7680 a side"},
        {"--size 1280x7681", "at most 7680 a side"},
        {"--quality 3", "--quality must be 0, 1 or 2"},
        {"--seed -1", "--seed must be a whole number from 0"},
        {"--screenshot shot.jpg", "--screenshot needs a file name ending in .png"},
        {"--screenshot shot.png", "baizora: --screenshot needs a window and --seconds or --after-game-over"},
        {"--press StartGame", "--press must be ID@T, a button id and a time in seconds above 0"},
        {"--press @2", "--press must be ID@T"},
        {"--press StartGame@0", "--press must be ID@T"},
        {"--press StartGame@soon", "--press must be ID@T"},
        {"--frame-step 0.1", "--frame-step must be a number of seconds from 0.0001 to 0.05"},
        {"--frame-step 1e-30", "--frame-step must be a number of seconds from 0.0001 to 0.05"},
        {"--frame-step 1e-50", "--frame-step must be a number of seconds from 0.0001 to 0.05"},
        {"--frame-step 0.00009", "--frame-step must be a number of seconds from 0.0001 to 0.05"},
        {"--after-game-over 0", "--after-game-over must be a positive number"},
        // Known only once the game runs: the menu has no "Pause".
        {"--headless --press Pause@1",
         "baizora: --press Pause@1: no button \"Pause\" on the screen at 1 s "
         "(on it: 8BallButton, 9BallButton, SinglePlayer, Options)\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const Outcome r = play(dir, "", c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
}

}  // namespace
}  // namespace Baizora::test
