// libFuzzer target: arbitrary bytes as a shot scenario, parsed and, when valid, fired. Every run
// ends within its time limit and its trace stays within the stated bound.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/sim/ShotRunner.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = Baizora::ShotScenario::parse(std::string(reinterpret_cast<const char*>(data), size));
    auto* scenario = std::get_if<Baizora::ShotScenario>(&parsed);
    if (!scenario) return 0;
    // A second of play shows what a shot does to the physics; longer runs only slow the search.
    scenario->maxSeconds = std::min(scenario->maxSeconds, 1.0f);
    auto run = Baizora::runShot(*scenario, BAIZORA_DEFAULT_CONTENT_DIR);
    if (auto* result = std::get_if<Baizora::ShotResult>(&run)) {
        check(result->seconds <= scenario->maxSeconds + 0.01);
        for (auto& [name, samples] : result->paths)
            check(samples.size() <= Baizora::ShotScenario::kMaxTraceSamples + 2);
        check(!result->toJson(true).dump().empty());
    }
    return 0;
}
