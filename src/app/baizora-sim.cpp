// baizora-sim: the game with no window, as fast as the machine allows.
//   baizora-sim shot FILE.json    fires one shot on a fresh table and prints what happened as JSON
//   baizora-sim games --game 8ball|9ball --count N --seed S [--max-seconds T]
//                                 plays N computer-versus-computer games, one JSON line each, then a summary
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/sim/GameRunner.h"
#include "app/sim/ShotRunner.h"
#include "engine/platform/SmallFile.h"

namespace {

std::filesystem::path contentDir() {
    if (const char* dir = std::getenv("BAIZORA_CONTENT_DIR"); dir && *dir) return dir;
    return BAIZORA_DEFAULT_CONTENT_DIR;
}

int usage() {
    std::fprintf(stderr,
                 "usage: baizora-sim shot FILE.json | games --game 8ball|9ball --count N --seed S "
                 "[--max-seconds T]\n");
    return 2;
}

int badArgument(const std::string& what) {
    std::fprintf(stderr, "baizora-sim: %s\n", what.c_str());
    return 2;
}

// A whole number in [min, max], or nothing.
std::optional<long long> wholeNumber(const std::string& text, long long min, long long max) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end || errno || v < min || v > max) return std::nullopt;
    return v;
}

int games(int argc, char** argv) {
    std::optional<int> scene;
    std::optional<long long> count, seed;
    double maxSeconds = 1800.0;
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return badArgument(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--game") {
            if (value == "8ball")
                scene = 1;
            else if (value == "9ball")
                scene = 2;
            else
                return badArgument("--game must be 8ball or 9ball, not \"" + value + "\"");
        } else if (flag == "--count") {
            if (!(count = wholeNumber(value, 1, 1000000)))
                return badArgument("--count must be a whole number of at least 1");
        } else if (flag == "--seed") {
            if (!(seed = wholeNumber(value, 0, (1LL << 62))))
                return badArgument("--seed must be a whole number of at least 0");
        } else if (flag == "--max-seconds") {
            char* end = nullptr;
            maxSeconds = std::strtod(value.c_str(), &end);
            if (value.empty() || *end || !(maxSeconds > 0) || !std::isfinite(maxSeconds))
                return badArgument("--max-seconds must be a positive number");
        } else {
            return badArgument("unknown option " + flag);
        }
    }
    if (!scene || !count || !seed) return badArgument("--game, --count and --seed are required");
    int finished = 0;
    long long shots = 0;
    double sim = 0, wall = 0;
    for (long long i = 0; i < *count; ++i) {
        Baizora::GameSettings settings;
        settings.scene = *scene;
        settings.seed = static_cast<unsigned long long>(*seed + i);
        settings.maxSeconds = maxSeconds;
        const auto report = Baizora::playGame(settings, contentDir());
        std::printf("%s\n", report.toJson(static_cast<int>(i), settings.seed).dump().c_str());
        std::fflush(stdout);
        finished += report.finished ? 1 : 0;
        shots += report.shots;
        sim += report.simSeconds;
        wall += report.wallSeconds;
    }
    const nlohmann::ordered_json summary = {
        {"summary",
         {{"games", *count},
          {"finished", finished},
          {"meanShots", static_cast<double>(shots) / static_cast<double>(*count)},
          {"simSecondsPerWallSecond", wall > 0 ? sim / wall : 0.0}}}};
    std::printf("%s\n", summary.dump().c_str());
    return finished == *count ? 0 : 1;
}

int shot(const char* file) {
    constexpr std::size_t kMaxScenarioBytes = 1024 * 1024;  // a scenario is a few hundred bytes
    auto text = Baizora::readSmallFile(file, kMaxScenarioBytes);
    if (auto* err = std::get_if<Baizora::SmallFileError>(&text)) {
        std::fprintf(stderr, "baizora-sim: %s: %s\n", file, err->what.c_str());
        return 2;
    }
    auto parsed = Baizora::ShotScenario::parse(std::get<std::string>(text));
    if (auto* err = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "baizora-sim: %s: %s\n", file, err->c_str());
        return 2;
    }
    const auto& scenario = std::get<Baizora::ShotScenario>(parsed);
    auto result = Baizora::runShot(scenario, contentDir());
    if (auto* err = std::get_if<std::string>(&result)) {
        std::fprintf(stderr, "baizora-sim: %s: %s\n", file, err->c_str());
        return 2;
    }
    std::printf("%s\n",
                std::get<Baizora::ShotResult>(result).toJson(scenario.trace.has_value()).dump().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "shot") return shot(argv[2]);
    if (argc >= 2 && std::string(argv[1]) == "games") return games(argc, argv);
    return usage();
}
