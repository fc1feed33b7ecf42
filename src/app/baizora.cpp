// Baizora: starts the game in a window on the menu scene, whose demonstration game plays behind
// the menu, or on a match scene. With --headless it plays with no window and prints what the
// players would see on the title cards.
#include <cstdio>
#include <random>
#include <string>
#include <variant>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/FrameStats.h"
#include "app/GameOptions.h"
#include "app/GameWindow.h"
#include "app/HeadlessRun.h"
#include "app/StopSignals.h"
#include "app/WindowRun.h"
#include "engine/core/Engine.h"
#include "engine/platform/ContentLocation.h"
#include "game/GameComponents.h"

namespace {

using namespace Baizora;

int playWithWindow(EngineConfig config, const GameOptions& o, FrameStats& stats) {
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
    const int status = playInWindow(game, window, o, stats);
    engine = nullptr;
    return status;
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
    GameOptions o;
    if (auto status = readGameOptions(argc, argv, o)) return *status;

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
        status = playWithWindow(config, o, stats);
    }
    if (o.frameStats) std::printf("%s\n", stats.json().c_str());
    return status;
}
