// The baizora program in a window, as a person or a script starts it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// What the window drew, read back from the layout file: the GUI's widgets from ImGui, the pictures,
// and the table's playing area between them.
TEST(PlayCommand, AMatchInAWindowWritesTheLayoutOfItsLastFrame) {
    TempDir dir;
    const std::string file = (dir / "layout.json").string();
    const Outcome r = play(dir, "ASAN_OPTIONS=detect_leaks=0",
                           "--scene 1 --seconds 2 --size 800x600 --quality 0 --seed 4 --layout " + file);
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json layout = nlohmann::json::parse(TempDir::read(file));
    EXPECT_EQ(layout["screen"], nlohmann::json({800, 600}));
    EXPECT_FLOAT_EQ(layout["scale"].get<float>(), 0.8f);
    std::map<std::string, std::string> kinds;
    for (const auto& e : layout["elements"])
        kinds[e["name"].get<std::string>()] = e["kind"].get<std::string>();
    EXPECT_EQ(kinds["PowerSlider"], "slider");
    EXPECT_EQ(kinds["Fire"], "button");
    EXPECT_EQ(kinds["MatchScreens/Pause"], "button");
    EXPECT_EQ(kinds["MatchScreens/Spin"], "spinControl");
    EXPECT_EQ(kinds["BallIcons/8"], "ballIcon");
    EXPECT_EQ(kinds["MatchScreens/NamePlates/Seat0/Plate"], "namePlate");
    EXPECT_EQ(kinds["MatchScreens/NamePlates/Seat1/Name"], "text");
    const auto area = layout["playingArea"]["rect"];
    ASSERT_EQ(area.size(), 4u);
    // The turn opens in the aim view: the bed in front of the camera fills the window from its bottom
    // edge up to a far cushion below the top strip.
    EXPECT_GE(area[0].get<float>(), 0.0f);
    EXPECT_LE(area[0].get<float>() + area[2].get<float>(), 800.0f);
    EXPECT_GE(area[1].get<float>(), 0.0f);
    EXPECT_GT(area[3].get<float>(), 200.0f);
    EXPECT_LT(area[1].get<float>() + area[3].get<float>(), 540.0f);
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
        {"--layout shot.txt", "--layout needs a file name ending in .json"},
        {"--layout shot.json", "baizora: --layout needs --seconds or --after-game-over"},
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

// The game started as a child with its output in files, SIGTERM and SIGINT blocked until it
// unblocks them itself, so that a signal sent at once waits for the game's own handler.
class Child {
public:
    Child(const TempDir& dir, const std::vector<std::string>& args) {
        // Leak checks off under the sanitizers, as for the window run above: Mesa's JIT leaks.
        std::vector<std::string> env{"BAIZORA_CONFIG_DIR=" + (dir / "cfg").string(),
                                     "ASAN_OPTIONS=detect_leaks=0"};
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<std::string> argv{BAIZORA_GAME_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, (dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, (dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGTERM);
        sigaddset(&blocked, SIGINT);
        posix_spawnattr_setsigmask(&attr, &blocked);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
        const auto pointers = [](std::vector<std::string>& v) {
            std::vector<char*> p;
            for (auto& s : v) p.push_back(s.data());
            p.push_back(nullptr);
            return p;
        };
        auto a = pointers(argv), e = pointers(env);
        if (posix_spawn(&m_pid, a[0], &files, &attr, a.data(), e.data()) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attr);
    }
    ~Child() {
        if (m_pid > 0 && !m_reaped) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool started() const { return m_pid > 0; }
    void signal(int sig) const { kill(m_pid, sig); }
    // The exit status, or -1 when it was killed by a signal or did not end within a minute.
    int wait() {
        for (int i = 0; i < 6000; ++i) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_reaped = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
};

int framesIn(const std::string& statsLine) {
    std::smatch m;
    return std::regex_search(statsLine, m, std::regex(R"("frames":(\d+))")) ? std::stoi(m[1]) : -1;
}

// Stopped by SIGTERM (exit 0) or SIGINT (exit 130), before the first frame and in a long run, with no
// window and in one: the settings stored before and during the run are all in the file afterwards.
TEST(PlayCommand, StopSignalsEndTheGameCleanlyAtAnyMoment) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        int signal, status;
        bool midRun;
    } cases[] = {
        {"headless, before the first frame", {"--headless"}, SIGTERM, 0, false},
        {"in a window, before the first frame", {"--size", "320x180", "--quality", "0"}, SIGTERM, 0, false},
        {"headless, in a long run",
         {"--headless", "--frame-step", "0.0001", "--seconds", "100000"},
         SIGTERM,
         0,
         true},
        {"in a window, in a long run",
         {"--size", "320x180", "--quality", "0", "--seconds", "100000"},
         SIGTERM,
         0,
         true},
        {"headless, Ctrl-C",
         {"--headless", "--frame-step", "0.0001", "--seconds", "100000"},
         SIGINT,
         130,
         true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.write("cfg/settings.json", R"({"Enemy": 1})");
        std::vector<std::string> args = c.args;
        for (const char* a : {"--frame-stats", "--press", "9BallButton@0.2"}) args.emplace_back(a);
        Child game(dir, args);
        ASSERT_TRUE(game.started()) << c.what;
        if (c.midRun)  // the press has stored its choice: the game is well into its frames
            for (int i = 0;
                 i < 3000 && TempDir::read(dir / "cfg/settings.json").find("GameType") == std::string::npos;
                 ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        game.signal(c.signal);
        EXPECT_EQ(game.wait(), c.status) << c.what << ": " << TempDir::read(dir / "err");
        const std::string settings = TempDir::read(dir / "cfg/settings.json");
        EXPECT_NE(settings.find(R"("Enemy": 1)"), std::string::npos) << c.what << ": " << settings;
        const int frames = framesIn(TempDir::read(dir / "out"));
        if (c.midRun) {
            EXPECT_NE(settings.find(R"("GameType": 1)"), std::string::npos) << c.what << ": " << settings;
            EXPECT_GT(frames, 0) << c.what;
        } else {
            EXPECT_EQ(frames, 0) << c.what << ": " << TempDir::read(dir / "out");
        }
    }
}

}  // namespace
}  // namespace Baizora::test
