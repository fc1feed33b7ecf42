// Whole computer-versus-computer games, as the menu's demonstration table and the soak run them.
#include <benchmark/benchmark.h>

#include "app/sim/GameRunner.h"
#include "engine/core/ContentCache.h"
#include "engine/core/Engine.h"
#include "game/GameComponents.h"
#include "game/SettingKeys.h"

namespace Baizora {
namespace {

void wholeGames(benchmark::State& state, int scene) {
    unsigned long long seed = 1;
    double sim = 0, wall = 0;
    const auto content =
        std::make_shared<ContentCache>(BAIZORA_DEFAULT_CONTENT_DIR);  // read once, as the simulator does
    for (auto _ : state) {
        GameSettings s;
        s.scene = scene;
        s.seed = seed++;
        const GameReport r = playGame(s, content);
        sim += r.simSeconds;
        wall += r.wallSeconds;
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["simPerWall"] = wall > 0 ? sim / wall : 0;
}

void BM_WholeGame8Ball(benchmark::State& state) {
    wholeGames(state, 1);
}
void BM_WholeGame9Ball(benchmark::State& state) {
    wholeGames(state, 2);
}
BENCHMARK(BM_WholeGame8Ball)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_WholeGame9Ball)->Unit(benchmark::kMillisecond)->Iterations(40);

// What each of the simulator's games pays before its first shot: the engine, the eight-ball scene
// with its table, and the first frame, in which the players arrive; from content read once.
void BM_MatchStart(benchmark::State& state) {
    const auto content = std::make_shared<ContentCache>(BAIZORA_DEFAULT_CONTENT_DIR);
    for (auto _ : state) {
        EngineConfig config;
        config.contentDir = content->dir();
        config.content = content;
        config.settingsInMemory = true;
        config.logToStderr = false;
        config.screenShown = false;
        Engine engine(config, gameComponents());
        engine.settings().setInt(SettingKey::kHumans, 0);
        engine.settings().setInt(SettingKey::kComputers, 2);
        if (auto err = engine.loadSceneNow(1)) {
            state.SkipWithError(err->message().c_str());
            break;
        }
        engine.frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_MatchStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Baizora
