// One frame of game update (logic and physics, no drawing) while all sixteen balls roll: the break
// of the eight-ball set-up, measured over the first second after the cue ball is fired. The window's
// frame budget at 60 fps is 16.7 ms; the update should stay under 0.5 ms of it.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "game/GameComponents.h"
#include "game/table/WhiteBall.h"

namespace Baizora {
namespace {

void BM_FrameUpdateSixteenBallsRolling(benchmark::State& state) {
    std::unique_ptr<Engine> engine;
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            EngineConfig config;
            config.logToStderr = false;
            config.settingsFile = "/dev/null/none.json";  // nothing is stored
            engine.reset();
            engine = std::make_unique<Engine>(config, gameComponents());
            engine->instantiate("8Ball");
            engine->runFrames(2, 1.0f / 60.0f);
            // A break at 11.4 m/s (200 units/s with the cue ball's mass of 1).
            engine->findFirst<WhiteBall>()->fireBall({200.0f, 0.0f, 0.0f});
            framesLeft = 60;
            state.ResumeTiming();
        }
        engine->frame(1.0f / 60.0f);
        --framesLeft;
    }
}
BENCHMARK(BM_FrameUpdateSixteenBallsRolling)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace Baizora
