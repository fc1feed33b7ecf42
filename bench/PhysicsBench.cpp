// Physics costs on the real eight-ball table: one step of a moving rack, a whole break, one aiming cast.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/sim/ShotRunner.h"
#include "engine/core/Engine.h"
#include "game/GameComponents.h"
#include "game/table/WhiteBall.h"
#include "host/World.h"

namespace Baizora {
namespace {

struct Table {
    Table() {
        EngineConfig config;
        config.settingsFile = std::filesystem::temp_directory_path() / "baizora-bench" / "settings.json";
        config.logToStderr = false;
        engine = std::make_unique<Engine>(config, gameComponents());
        setup = engine->instantiate("8BallTable");
        engine->frame(step());
    }
    float step() const { return engine->time().fixedDeltaTime(); }
    WhiteBall* cue() { return setup->getComponentsInChildren<WhiteBall>().front().get(); }
    std::unique_ptr<Engine> engine;
    Ref<GameObject> setup;
};

// One engine frame holding one physics step, 0.2 s into a full-power break (every ball moving).
void BM_StepWithRackMoving(benchmark::State& state) {
    std::unique_ptr<Table> t;
    int used = 200;
    for (auto _ : state) {
        if (used == 200) {
            state.PauseTiming();
            t = std::make_unique<Table>();
            t->cue()->fireBall({200, 0, 0});
            for (int i = 0; i < 48; ++i) t->engine->frame(t->step());
            used = 0;
            state.ResumeTiming();
        }
        t->engine->frame(t->step());
        ++used;
    }
}
BENCHMARK(BM_StepWithRackMoving)->Unit(benchmark::kMicrosecond);

// A full-power break (the set-ups' cue power of 200, 11.4 m/s) from the head spot until every ball
// is at rest, table set-up included.
void BM_BreakToRest(benchmark::State& state) {
    ShotScenario s;
    s.power = 2.0f;
    double simulated = 0.0;
    for (auto _ : state) {
        auto r = runShot(s, BAIZORA_DEFAULT_CONTENT_DIR);
        simulated = std::get<ShotResult>(r).seconds;
        benchmark::DoNotOptimize(r);
    }
    state.counters["simSeconds"] = simulated;
}
BENCHMARK(BM_BreakToRest)->Unit(benchmark::kMillisecond);

// The cue's aiming cast: a sphere swept from the cue ball through the racked table.
void BM_AimingSphereCast(benchmark::State& state) {
    Table t;
    const glm::vec3 from = t.cue()->transform().position();
    for (auto _ : state)
        benchmark::DoNotOptimize(t.engine->physics().sphereCast(from, 0.5f, {1, 0, 0.05f}, 1000.0f));
}
BENCHMARK(BM_AimingSphereCast)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Baizora
