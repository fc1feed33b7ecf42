// Baizora: starts the game in a window on the menu scene, whose demonstration game plays behind
// the menu, or on a match scene. With --headless it plays with no window and prints what the
// players would see on the title cards.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "app/GameWindow.h"
#include "app/OptionValues.h"
#include "app/ScheduledPresses.h"
#include "app/ScreenLayout.h"
#include "app/StopSignals.h"
#include "engine/core/Engine.h"
#include "engine/platform/ContentLocation.h"
#include "game/GameComponents.h"
#include "game/hub/BaseGameManager.h"

namespace {

using namespace Baizora;

// Prints the title cards and the result as the game raises them.
class CardPrinter {
public:
    explicit CardPrinter(const Time& time) : m_time(time) {
        BaseGameManager::onShowTitleCard.subscribe<&CardPrinter::card>(this);
        BaseGameManager::onGameOver.subscribe<&CardPrinter::card>(this);
    }
    ~CardPrinter() {
        BaseGameManager::onShowTitleCard.unsubscribe<&CardPrinter::card>(this);
        BaseGameManager::onGameOver.unsubscribe<&CardPrinter::card>(this);
    }
    CardPrinter(const CardPrinter&) = delete;
    CardPrinter& operator=(const CardPrinter&) = delete;

    void card(const std::string& text) { std::printf("%7.1f s  %s\n", m_time.time(), text.c_str()); }

private:
    const Time& m_time;
};

// When the match ended, on the clock that runs on through pauses. The demonstration behind the menu
// is no match of the player's: it ends only to make way for the next one.
class MatchEnd {
public:
    explicit MatchEnd(Engine& engine) : m_engine(engine) {
        BaseGameManager::onGameOver.subscribe<&MatchEnd::over>(this);
    }
    ~MatchEnd() { BaseGameManager::onGameOver.unsubscribe<&MatchEnd::over>(this); }
    MatchEnd(const MatchEnd&) = delete;
    MatchEnd& operator=(const MatchEnd&) = delete;

    void over(const std::string&) {
        if (!at && m_engine.sceneIndex() != 0) at = m_engine.time().realtimeSinceStartup();
    }
    std::optional<double> at;

private:
    Engine& m_engine;
};

// The sides of the largest screens made (8K), in either orientation; beyond them a window only
// costs memory and time, and a software rasteriser takes minutes a frame.
constexpr int kLargestWindowSide = 7680;
// A shorter step would take hours of frames to reach any --seconds (and below 1e-45 is 0 as a float).
constexpr double kShortestFrameStep = 0.0001;

struct Options {
    int scene = 0;
    bool headless = false;
    std::optional<double> seconds;
    glm::ivec2 size{1280, 720};
    std::optional<int> quality;
    std::optional<std::uint64_t> seed;
    std::string screenshot;
    std::string layout;
    bool frameStats = false;
    std::vector<ScheduledPresses::Press> presses;
    std::optional<float> frameStep;
    std::optional<double> afterGameOver;
};

// Whether the run is over: its seconds are up, or the wait after the match's end is. Both count
// time spent paused, so a paused game still comes to an end.
bool runIsOver(const Options& o, const Time& time, const MatchEnd& end, double afterGameOver) {
    const double now = time.realtimeSinceStartup();
    return (o.seconds && now >= *o.seconds) || (end.at && now >= *end.at + afterGameOver);
}

// The line for a run asked to wait for the match's end that ran out of time first; nothing otherwise.
int reportUnfinishedMatch(const Options& o, const Time& time, const MatchEnd& end) {
    if (!o.afterGameOver || end.at || !o.seconds || time.realtimeSinceStartup() < *o.seconds) return 0;
    std::fprintf(stderr, "baizora: the match was not over after %g seconds\n", *o.seconds);
    return 1;
}

// A stop asked for with SIGTERM is a clean end; Ctrl-C (SIGINT) says so to the shell, as 128 + 2.
int stoppedStatus() {
    return stopSignal() == SIGINT ? 128 + SIGINT : 0;
}

int reportContentError(const Engine& engine) {
    std::fprintf(stderr, "%s\n", engine.contentError()->message().c_str());
    return 1;
}

// A press that found no button is a command line that cannot be carried out.
int reportPressError(const std::string& error) {
    std::fprintf(stderr, "baizora: %s\n", error.c_str());
    return 2;
}

// The last frame's screen, element by element (see ScreenLayout.h).
int writeLayout(Engine& engine, const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << toJson(collectLayout(engine));
    if (out.flush()) return 0;
    std::fprintf(stderr, "baizora: cannot write the layout to %s\n", file.c_str());
    return 1;
}

// A match scene started from the command line is a game against the computer, as the menu would
// set it up, unless the menu has already stored a choice of players.
void choosePlayers(Engine& engine, int scene) {
    Settings& settings = engine.settings();
    if (scene == 0 || settings.has("nomHumans") || settings.has("nomAI")) return;
    settings.setInt("nomHumans", 1);
    settings.setInt("nomAI", 1);
}

int playHeadless(Engine& engine, const Options& o, FrameStats& stats) {
    engine.screen().width = o.size.x;
    engine.screen().height = o.size.y;
    CardPrinter cards(engine.time());
    MatchEnd end(engine);
    ScheduledPresses presses(engine, o.presses);
    choosePlayers(engine, o.scene);
    if (engine.loadSceneNow(o.scene)) return reportContentError(engine);
    Options limited = o;
    limited.seconds = o.seconds.value_or(600.0);
    const float step = o.frameStep.value_or(1.0f / 60.0f);
    while (!runIsOver(limited, engine.time(), end, o.afterGameOver.value_or(0.0)) && !engine.contentError() &&
           !presses.error() && !stopSignal()) {
        stats.frameStarted();
        engine.frame(step);
    }
    if (engine.contentError()) return reportContentError(engine);
    if (presses.error()) return reportPressError(*presses.error());
    if (stopSignal()) return stoppedStatus();
    if (const int status = reportUnfinishedMatch(limited, engine.time(), end)) return status;
    return o.layout.empty() ? 0 : writeLayout(engine, o.layout);
}

int playInWindow(Engine& engine, const GameWindow& window, const Options& o, FrameStats& stats) {
    const glm::ivec2 drawable = window.window->window().drawableSize();
    engine.screen().width = drawable.x;
    engine.screen().height = drawable.y;
    MatchEnd end(engine);
    ScheduledPresses presses(engine, o.presses);
    const double afterGameOver = o.afterGameOver.value_or(std::numeric_limits<double>::infinity());
    const auto over = [&] { return runIsOver(o, engine.time(), end, afterGameOver); };
    std::optional<render::Image> lastFrame;
    if (!o.screenshot.empty())
        window.window->setBeforePresent([&] {
            if (over()) lastFrame = window.renderer->readFrame();
        });
    choosePlayers(engine, o.scene);
    if (engine.loadSceneNow(o.scene)) return reportContentError(engine);
    using Clock = std::chrono::steady_clock;
    auto previous = Clock::now();
    while (!engine.closeRequested() && !engine.contentError() && !presses.error() && !over() &&
           !stopSignal()) {
        stats.frameStarted();
        const auto now = Clock::now();
        // A stall (a dragged window, a debugger) is one long frame, not a burst of catching up.
        const float dt = std::min(std::chrono::duration<float>(now - previous).count(), 0.1f);
        previous = now;
        engine.frame(o.frameStep.value_or(dt));
    }
    if (engine.contentError()) return reportContentError(engine);
    if (presses.error()) return reportPressError(*presses.error());
    if (stopSignal()) return stoppedStatus();
    if (const int status = reportUnfinishedMatch(o, engine.time(), end)) return status;
    if (!o.screenshot.empty()) {
        if (!lastFrame) {
            std::fprintf(stderr, "baizora: no frame to write to %s: the window closed before the last one\n",
                         o.screenshot.c_str());
            return 1;
        }
        if (auto error = render::writePng(*lastFrame, o.screenshot)) {
            std::fprintf(stderr, "baizora: %s\n", error->c_str());
            return 1;
        }
    }
    return o.layout.empty() ? 0 : writeLayout(engine, o.layout);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Large images (quality 2's multisampled still layer, freed after each use) get pages of their
    // own, so that freeing them gives the memory back: glibc would otherwise raise this threshold
    // past the first one freed and keep the next in its heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    installStopSignals();
    Options o;
    CommandLine options("baizora", "Starts the game in a window.");
    options.option("--scene", "N", "start on scene N: 0 the menu (default), 1 eight-ball, 2 nine-ball",
                   [&](const std::string& value) -> std::optional<std::string> {
                       if (auto v = wholeNumber(value, 0, 2)) {
                           o.scene = static_cast<int>(*v);
                           return std::nullopt;
                       }
                       return "--scene must be 0, 1 or 2";
                   });
    options.flag("--headless", "play with no window, printing the title cards", [&] { o.headless = true; });
    options.option("--seconds", "T",
                   "stop after T seconds, paused time included (headless: 600 unless given)",
                   [&](const std::string& value) -> std::optional<std::string> {
                       if (auto v = positiveNumber(value)) {
                           o.seconds = *v;
                           return std::nullopt;
                       }
                       return "--seconds must be a positive number";
                   });
    options.option("--size", "WxH",
                   "window size in screen points (default 1280x720, at most 7680 a side); headless, the "
                   "screen's size",
                   [&](const std::string& value) -> std::optional<std::string> {
                       if (auto v = pixelSize(value, kLargestWindowSide)) {
                           o.size = {v->first, v->second};
                           return std::nullopt;
                       }
                       return "--size must be WIDTHxHEIGHT, such as 1280x720, at most " +
                              std::to_string(kLargestWindowSide) + " a side";
                   });
    options.option("--quality", "Q",
                   "graphics quality 0, 1 or 2 (default 2, or 1 when drawing without a GPU)",
                   [&](const std::string& value) -> std::optional<std::string> {
                       if (auto v = wholeNumber(value, 0, 2)) {
                           o.quality = static_cast<int>(*v);
                           return std::nullopt;
                       }
                       return "--quality must be 0, 1 or 2";
                   });
    options.option("--seed", "S",
                   "seed of the game's randomness, for a game that repeats (default: a new one)",
                   [&](const std::string& value) -> std::optional<std::string> {
                       if (auto v = wholeNumber(value, 0, std::numeric_limits<long long>::max())) {
                           o.seed = static_cast<std::uint64_t>(*v);
                           return std::nullopt;
                       }
                       return "--seed must be a whole number from 0";
                   });
    options.option("--screenshot", "FILE.png",
                   "write the last frame to FILE.png and exit (needs --seconds or --after-game-over)",
                   [&](const std::string& value) -> std::optional<std::string> {
                       if (value.size() < 5 || value.substr(value.size() - 4) != ".png")
                           return "--screenshot needs a file name ending in .png";
                       o.screenshot = value;
                       return std::nullopt;
                   });
    options.option("--layout", "FILE.json",
                   "write every element the last frame drew, with its rectangle, and the table's playing "
                   "area to FILE.json (needs --seconds or --after-game-over)",
                   [&](const std::string& value) -> std::optional<std::string> {
                       if (value.size() < 6 || value.substr(value.size() - 5) != ".json")
                           return "--layout needs a file name ending in .json";
                       o.layout = value;
                       return std::nullopt;
                   });
    options.repeatedOption("--press", "ID@T",
                           "at T seconds click the middle of the on-screen button ID (repeatable)",
                           [&](const std::string& value) -> std::optional<std::string> {
                               if (auto press = ScheduledPresses::parse(value)) {
                                   o.presses.push_back(*press);
                                   return std::nullopt;
                               }
                               return "--press must be ID@T, a button id and a time in seconds above 0, "
                                      "such as StartGame@2";
                           });
    const EngineConfig defaults;
    const double longestStep = defaults.maxStepsPerFrame * static_cast<double>(defaults.fixedDeltaTime);
    options.option(
        "--frame-step", "S",
        "every frame moves the clock on S seconds, however long it took, so a seeded run repeats",
        [&](const std::string& value) -> std::optional<std::string> {
            if (auto v = positiveNumber(value); v && *v >= kShortestFrameStep && *v <= longestStep + 1e-9) {
                o.frameStep = static_cast<float>(*v);
                return std::nullopt;
            }
            char why[96];
            std::snprintf(why, sizeof why, "--frame-step must be a number of seconds from %g to %g",
                          kShortestFrameStep, longestStep);
            return std::string(why);
        });
    options.option("--after-game-over", "S", "stop S seconds after the match ends",
                   [&](const std::string& value) -> std::optional<std::string> {
                       if (auto v = positiveNumber(value)) {
                           o.afterGameOver = *v;
                           return std::nullopt;
                       }
                       return "--after-game-over must be a positive number";
                   });
    options.flag("--frame-stats",
                 "at exit, print one JSON line of frame rate, frame times, processor and memory use",
                 [&] { o.frameStats = true; });
    if (auto status = options.parse(argc, argv)) return *status;
    if (!o.screenshot.empty() && (o.headless || !(o.seconds || o.afterGameOver))) {
        std::fprintf(stderr, "baizora: --screenshot needs a window and --seconds or --after-game-over\n");
        return 2;
    }
    if (!o.layout.empty() && !(o.seconds || o.afterGameOver)) {
        std::fprintf(stderr, "baizora: --layout needs --seconds or --after-game-over\n");
        return 2;
    }

    FrameStats stats;
    auto content = findContentDir(contentSearchForThisProgram());
    if (auto* err = std::get_if<std::string>(&content)) {
        std::fprintf(stderr, "baizora: %s\n", err->c_str());
        return 1;
    }
    EngineConfig config;
    config.contentDir = std::get<std::filesystem::path>(content);
    config.logToStderr = false;
    config.seed = o.seed.value_or(std::random_device{}());  // unless asked, every game racks differently
    int status = 0;
    if (o.headless) {
        config.qualityLevel = o.quality.value_or(config.qualityLevel);
        Engine engine(config, gameComponents());
        status = playHeadless(engine, o, stats);
    } else {
        Engine* engine = nullptr;
        auto opened = openGameWindow(
            o.size, config.contentDir,
            [&](std::string_view name) { return engine ? engine->texture(name) : nullptr; },
            [](const std::string& problem) { std::fprintf(stderr, "baizora: %s\n", problem.c_str()); });
        if (auto* error = std::get_if<std::string>(&opened)) {
            std::fprintf(stderr, "%s\n", error->c_str());
            return 1;
        }
        GameWindow& window = std::get<GameWindow>(opened);
        config.qualityLevel = o.quality.value_or(window.softwareRasteriser ? 1 : 2);
        Engine game(config, gameComponents(), std::move(window.backends));
        engine = &game;
        status = playInWindow(game, window, o, stats);
        engine = nullptr;
    }
    if (o.frameStats) std::printf("%s\n", stats.json().c_str());
    return status;
}
