// Whole computer-versus-computer games, as the menu's demonstration table and the soak run them.
#include <benchmark/benchmark.h>

#include "app/sim/GameRunner.h"
#include "engine/core/ContentCache.h"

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

}  // namespace
}  // namespace Baizora
