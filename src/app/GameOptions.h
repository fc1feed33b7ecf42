#pragma once
// The options of the game program, `baizora`, read from its command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/ScheduledPresses.h"

namespace Baizora {

struct GameOptions {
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

// Reads argv into `options`. Returns nothing when the game should start, or the status to exit with:
// 0 after --help or --version, 2 for a command line that is refused, with one line on standard error.
std::optional<int> readGameOptions(int argc, const char* const* argv, GameOptions& options);

}  // namespace Baizora
