// baizora-sim: the game with no window, as fast as the machine allows.
//   baizora-sim shot FILE.json    fires one shot on a fresh table and prints what happened as JSON
//   baizora-sim games --game 8ball|9ball --count N --seed S [--max-seconds T]
//                                 plays N computer-versus-computer games, one JSON line each, then a summary
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/CommandLine.h"
#include "app/OptionValues.h"
#include "app/sim/GameRunner.h"
#include "app/sim/ShotRunner.h"
#include "engine/core/ContentCache.h"
#include "engine/platform/ContentLocation.h"
#include "engine/platform/SmallFile.h"

namespace {

// The content folder, or nothing after saying why there is none.
std::optional<std::filesystem::path> contentDir() {
    // The search gives either a path or an error text. The text goes to stderr, so stdout carries
    // nothing but JSON, and both commands turn the empty result into exit status 1.
    auto found = Baizora::findContentDir(Baizora::contentSearchForThisProgram());
    if (auto* err = std::get_if<std::string>(&found)) {
        std::fprintf(stderr, "baizora-sim: %s\n", err->c_str());
        return std::nullopt;
    }
    return std::get<std::filesystem::path>(found);
}

// Filled in by the option handlers in main before games() reads it. Scene 1 is eight-ball and 2 is
// nine-ball; the zeros stand only until the required options replace them.
struct GamesOptions {
    int scene = 0;
    long long count = 0, seed = 0;
    double maxSeconds = 1800.0;
};

// Returns 0 only when every game reached its game-over, so a script can tell a batch with an
// undecided game from a complete one. The count must be at least 1, because the summary divides by
// it.
int games(const GamesOptions& options) {
    const auto content = contentDir();
    if (!content) return 1;
    int finished = 0;
    long long shots = 0;
    double sim = 0, wall = 0;
    // Every game starts from the same files: read and decode them once.
    const auto files = std::make_shared<Baizora::ContentCache>(*content);
    for (long long i = 0; i < options.count; ++i) {
        Baizora::GameSettings settings;
        settings.scene = options.scene;
        // Consecutive seeds let one game of a batch be played again alone: with --seed 7 --count 3
        // the games use 7, 8 and 9, and --seed 8 --count 1 repeats the middle one.
        settings.seed = static_cast<unsigned long long>(options.seed + i);
        settings.maxSeconds = options.maxSeconds;
        const auto report = Baizora::playGame(settings, files);
        std::printf("%s\n", report.toJson(static_cast<int>(i), settings.seed).dump().c_str());
        // Piped output is usually held back in blocks; flushing shows each game as it ends and
        // keeps the finished lines if a long run is stopped.
        std::fflush(stdout);
        // A game given up on time or on a content error is not counted here, but its shots and
        // seconds still enter the totals below.
        finished += report.finished ? 1 : 0;
        shots += report.shots;
        sim += report.simSeconds;
        wall += report.wallSeconds;
    }
    // The ordered JSON type keeps the keys as written. The speed is total game time over total
    // wall time, not a mean of each game's ratio: 600 s played in 4 s gives 150.
    const nlohmann::ordered_json summary = {
        {"summary",
         {{"games", options.count},
          {"finished", finished},
          {"meanShots", static_cast<double>(shots) / static_cast<double>(options.count)},
          {"simSecondsPerWallSecond", wall > 0 ? sim / wall : 0.0}}}};
    std::printf("%s\n", summary.dump().c_str());
    return finished == options.count ? 0 : 1;
}

// Returns 2 when the scenario cannot be read, parsed or set up, and 1 when there is no content
// folder. A shot still rolling when its time runs out is a result like any other and returns 0.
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
    // Refers into `parsed`, which must therefore stay alive and unchanged until the result is
    // printed.
    const auto& scenario = std::get<Baizora::ShotScenario>(parsed);
    const auto content = contentDir();
    if (!content) return 1;
    auto result = Baizora::runShot(scenario, *content);
    if (auto* err = std::get_if<std::string>(&result)) {
        std::fprintf(stderr, "baizora-sim: %s: %s\n", file, err->c_str());
        return 2;
    }
    // The paths are printed only if the scenario set "trace"; without it none were sampled.
    std::printf("%s\n",
                std::get<Baizora::ShotResult>(result).toJson(scenario.trace.has_value()).dump().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using Baizora::CommandLine;
    using Value = std::optional<std::string>;
    // The argument handler writes this by reference and the command's lambda reads it when run, so
    // it has to outlive the parse at the end of main.
    std::string shotFile;
    CommandLine shotOptions("baizora-sim",
                            "fires one shot on a fresh table and prints what happened as JSON");
    shotOptions.argument("FILE.json", "the shot scenario (see baizora-sim(6))",
                         [&](const std::string& file) -> Value {
                             shotFile = file;
                             return std::nullopt;
                         });

    GamesOptions options;
    CommandLine gamesOptions("baizora-sim",
                             "plays N computer-versus-computer games, one JSON line each, then a summary");
    // A handler returns nothing to accept a value, or the text of the complaint to refuse it.
    gamesOptions.requiredOption("--game", "8ball|9ball", "the game to play",
                                [&](const std::string& v) -> Value {
                                    if (v == "8ball") {
                                        options.scene = 1;
                                    } else if (v == "9ball") {
                                        options.scene = 2;
                                    } else {
                                        return "--game must be 8ball or 9ball, not \"" + v + "\"";
                                    }
                                    return std::nullopt;
                                });
    gamesOptions.requiredOption("--count", "N", "how many games", [&](const std::string& v) -> Value {
        // Zero is refused since games() divides by the count, and the upper limit keeps the game
        // index within an int.
        if (auto n = Baizora::wholeNumber(v, 1, 1000000)) {
            options.count = *n;
            return std::nullopt;
        }
        return "--count must be a whole number of at least 1";
    });
    gamesOptions.requiredOption("--seed", "S", "game i racks and plays from seed S+i",
                                [&](const std::string& v) -> Value {
                                    // The limit of 2^62 leaves room to add the game index without
                                    // overflowing a signed 64-bit number.
                                    if (auto n = Baizora::wholeNumber(v, 0, 1LL << 62)) {
                                        options.seed = *n;
                                        return std::nullopt;
                                    }
                                    return "--seed must be a whole number of at least 0";
                                });
    gamesOptions.option("--max-seconds", "T", "give up on a game after T seconds of game time (default 1800)",
                        [&](const std::string& v) -> Value {
                            if (auto t = Baizora::positiveNumber(v)) {
                                options.maxSeconds = *t;
                                return std::nullopt;
                            }
                            return "--max-seconds must be a positive number";
                        });

    CommandLine commands("baizora-sim",
                         "Plays the game with no window, as fast as the machine allows, printing JSON.");
    // The file name is fetched inside the lambda, when the command runs; taken here it would still
    // be empty.
    commands.command("shot", shotOptions, [&] { return shot(shotFile.c_str()); });
    commands.command("games", gamesOptions, [&] { return games(options); });
    return commands.parse(argc, argv).value_or(0);
}
