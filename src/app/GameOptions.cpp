/*
 * Turns the command line into a GameOptions. A table of declarations pairs each option's name and
 * help with a setter that checks the text and writes one field. readGameOptions registers the
 * table with a CommandLine, parses, and then checks the options that depend on others. A setter
 * answers a bad value with a refusal line and leaves its field as it was. The setters hold
 * references into the caller's GameOptions, so that object must outlive the parse.
 */
#include "app/GameOptions.h"

#include <cstdio>
#include <functional>
#include <limits>

#include "app/CommandLine.h"
#include "app/OptionValues.h"
#include "engine/core/Engine.h"

namespace Baizora {
namespace {

// The sides of the largest screens made (8K), in either orientation; beyond them a window only
// costs memory and time, and a software rasteriser takes minutes a frame.
constexpr int kLargestWindowSide = 7680;
// A shorter step would take hours of frames to reach any --seconds (and below 1e-45 is 0 as a float).
constexpr double kShortestFrameStep = 0.0001;

using Setter = CommandLine::Setter;

// The type a parsed number is cast to: the field's own type, or the type inside it when the field
// is an optional. For o.scene it is int, for o.seed it is std::uint64_t.
template <class T>
struct Held {
    using type = T;
};
template <class T>
struct Held<std::optional<T>> {
    using type = T;
};

// A whole number in [min, max] into `field`, or `refusal`.
template <class Field>
Setter wholeNumberIn(Field& field, long long min, long long max, std::string refusal) {
    // The refusal and the limits are captured by value because the setter outlives this call; only
    // the field is a reference, and it must outlive the setter.
    return [&field, min, max, refusal](const std::string& value) -> std::optional<std::string> {
        const auto v = wholeNumber(value, min, max);
        if (!v) return refusal;
        field = static_cast<typename Held<Field>::type>(*v);
        return std::nullopt;
    };
}

// A number of seconds above zero and at most `max` into `field`, or `refusal`.
template <class Field>
Setter secondsUpTo(Field& field, double max, std::string refusal) {
    return [&field, max, refusal](const std::string& value) -> std::optional<std::string> {
        const auto v = positiveNumber(value);
        // With an infinite `max` the second test is never true, so the only limits left are those
        // of positiveNumber.
        if (!v || *v > max) return refusal;
        field = static_cast<typename Held<Field>::type>(*v);
        return std::nullopt;
    };
}

// A file name with the given ending (and something before it) into `field`, or `refusal`.
Setter fileEndingIn(std::string& field, std::string ending, std::string refusal) {
    return [&field, ending, refusal](const std::string& value) -> std::optional<std::string> {
        // Using <= refuses the bare ending: ".png" is no longer than the ending itself, while
        // "a.png" passes. The comparison minds case, so "a.PNG" is refused.
        if (value.size() <= ending.size() || !value.ends_with(ending)) return refusal;
        field = value;
        return std::nullopt;
    };
}

// One row of the option table. `kind` picks the CommandLine call that registers it, and `set` is
// called with the text given, or with an empty string for a flag.
struct Declared {
    enum class Kind { Flag, Once, Repeated };
    Kind kind;
    const char* name;
    const char* value;  // empty for a flag
    std::string help;
    Setter set;
};

// Built at run time because the upper limit is computed from the engine's defaults; the lower one
// is the constant that the setter tests against.
std::string frameStepRefusal(double longest) {
    char why[96];
    std::snprintf(why, sizeof why, "--frame-step must be a number of seconds from %g to %g",
                  kShortestFrameStep, longest);
    return why;
}

// Builds the rows around references to the fields of `o`. The longer setters are made first under
// names of their own, which keeps the table readable as a list. An option added here needs no
// change in readGameOptions unless it depends on another.
std::vector<Declared> declarations(GameOptions& o) {
    using Kind = Declared::Kind;
    const auto flag = [](bool& field) {
        return [&field](const std::string&) -> std::optional<std::string> {
            field = true;
            return std::nullopt;
        };
    };
    // Taking the upper limit from a default EngineConfig keeps it in step with the engine: it is
    // maxStepsPerFrame fixed steps of fixedDeltaTime each.
    const EngineConfig defaults;
    const double longestStep = defaults.maxStepsPerFrame * static_cast<double>(defaults.fixedDeltaTime);
    const double forever = std::numeric_limits<double>::infinity();
    Setter frameStep = [&o, longestStep](const std::string& value) -> std::optional<std::string> {
        // The 1e-9 of slack accepts a value that rounding puts just past the product.
        if (auto v = positiveNumber(value); v && *v >= kShortestFrameStep && *v <= longestStep + 1e-9) {
            o.frameStep = static_cast<float>(*v);
            return std::nullopt;
        }
        return frameStepRefusal(longestStep);
    };
    Setter size = [&o](const std::string& value) -> std::optional<std::string> {
        if (auto v = pixelSize(value, kLargestWindowSide)) {
            o.size = {v->first, v->second};
            return std::nullopt;
        }
        return "--size must be WIDTHxHEIGHT, such as 1280x720, at most " +
               std::to_string(kLargestWindowSide) + " a side";
    };
    Setter press = [&o](const std::string& value) -> std::optional<std::string> {
        if (auto p = ScheduledPresses::parse(value)) {
            // Appended, as the option may be repeated. The order typed does not matter, because
            // ScheduledPresses sorts by time.
            o.presses.push_back(*p);
            return std::nullopt;
        }
        return "--press must be ID@T, a button id and a time in seconds above 0, such as StartGame@2";
    };
    return {
        {Kind::Once, "--scene", "N", "start on scene N: 0 the menu (default), 1 eight-ball, 2 nine-ball",
         wholeNumberIn(o.scene, 0, 2, "--scene must be 0, 1 or 2")},
        {Kind::Flag, "--headless", "", "play with no window, printing the title cards", flag(o.headless)},
        {Kind::Once, "--seconds", "T",
         "stop after T seconds, paused time included (headless: 600 unless given)",
         secondsUpTo(o.seconds, forever, "--seconds must be a positive number")},
        {Kind::Once, "--size", "WxH",
         "window size in screen points (default 1280x720, at most 7680 a side); headless, the screen's size",
         size},
        {Kind::Once, "--quality", "Q",
         "graphics quality 0, 1 or 2 (default 2, or 1 when drawing without a GPU)",
         wholeNumberIn(o.quality, 0, 2, "--quality must be 0, 1 or 2")},
        {Kind::Once, "--seed", "S",
         "seed of the game's randomness, for a game that repeats (default: a new one)",
         wholeNumberIn(o.seed, 0, std::numeric_limits<long long>::max(),
                       "--seed must be a whole number from 0")},
        {Kind::Once, "--screenshot", "FILE.png",
         "write the last frame to FILE.png and exit (needs --seconds or --after-game-over)",
         fileEndingIn(o.screenshot, ".png", "--screenshot needs a file name ending in .png")},
        {Kind::Once, "--layout", "FILE.json",
         "write every element the last frame drew, with its rectangle, and the table's playing area to "
         "FILE.json (needs --seconds or --after-game-over)",
         fileEndingIn(o.layout, ".json", "--layout needs a file name ending in .json")},
        {Kind::Repeated, "--press", "ID@T",
         "at T seconds click the middle of the on-screen button ID (repeatable)", press},
        {Kind::Once, "--frame-step", "S",
         "every frame moves the clock on S seconds, however long it took, so a seeded run repeats",
         frameStep},
        {Kind::Once, "--after-game-over", "S", "stop S seconds after the match ends",
         secondsUpTo(o.afterGameOver, forever, "--after-game-over must be a positive number")},
        {Kind::Flag, "--frame-stats", "",
         "at exit, print one JSON line of frame rate, frame times, processor and memory use",
         flag(o.frameStats)},
    };
}

// The options that only make sense together; the line and status of the first pair that is missing.
std::optional<int> refuseUnmetNeeds(const GameOptions& o) {
    // Both files show the last frame, so the run must have been given an end. A screenshot also
    // needs a window, while a layout can be written headless. The 600 seconds of a headless run do
    // not count here: they are filled in later, so --layout still needs one of the two options.
    if (!o.screenshot.empty() && (o.headless || !(o.seconds || o.afterGameOver))) {
        std::fprintf(stderr, "baizora: --screenshot needs a window and --seconds or --after-game-over\n");
        return 2;
    }
    if (!o.layout.empty() && !(o.seconds || o.afterGameOver)) {
        std::fprintf(stderr, "baizora: --layout needs --seconds or --after-game-over\n");
        return 2;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> readGameOptions(int argc, const char* const* argv, GameOptions& options) {
    CommandLine line("baizora", "Starts the game in a window.");
    // The table lives until the loop ends, so each setter can be moved out of its row.
    for (Declared& d : declarations(options)) switch (d.kind) {
            case Declared::Kind::Flag:
                // A flag carries no text that could be refused, so the setter's answer, which is
                // nullopt for every flag, is dropped.
                line.flag(d.name, d.help, [set = std::move(d.set)] { set({}); });
                break;
            case Declared::Kind::Once:
                line.option(d.name, d.value, d.help, std::move(d.set));
                break;
            case Declared::Kind::Repeated:
                line.repeatedOption(d.name, d.value, d.help, std::move(d.set));
                break;
        }
    // A status from the parser ends the matter, so --help or a refused value returns before the
    // needs are checked on options that may be half read.
    if (auto status = line.parse(argc, argv)) return status;
    return refuseUnmetNeeds(options);
}

}  // namespace Baizora
