#pragma once
// One shot on a fresh table with no window: the scenario, its checks, and what happened.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace Baizora {

struct ShotScenario {
    // What a scenario may ask for, checked before anything is built.
    // The cue's full power in the table set-ups: an impulse of 200, 11.4 m/s, a professional break.
    // A scenario may not ask for more than the game's own cue gives.
    static constexpr double kMaxPower = 2.0;
    // A shot from full power comes to rest within about 30 s; beyond this a run is a mistake.
    static constexpr double kMaxSeconds = 300.0;
    // Samples per ball of a trace, maxSeconds / trace: bounds the output to a few MB.
    static constexpr double kMaxTraceSamples = 20000.0;
    // Coordinates beyond this are off any table (the bed is 44.44 x 22.22 units).
    static constexpr double kMaxCoordinate = 1e6;

    std::string table = "8Ball";             // "8Ball" or "9Ball": that game's table and rack
    std::map<std::string, glm::vec2> place;  // table-plane (x, z) positions of named balls
    std::vector<std::string> remove;         // balls taken off the table first
    glm::vec2 aim{1.0f, 0.0f};               // unit direction in the table plane (any length is read)
    glm::vec2 tip{0.0f};                     // cue tip offset (side, height), fractions of the radius
    float power = 0.5f;                      // fraction of the cue's full power (impulse 100)
    std::optional<float> trace;              // sampling period of the paths, simulated seconds
    float maxSeconds = 60.0f;

    // Reads the scenario file's JSON; a problem comes back as a one-line message.
    static std::variant<ShotScenario, std::string> parse(const std::string& text);
};

struct ShotResult {
    struct Ball {
        std::string name;
        bool pocketed = false;
        glm::vec3 pos{0.0f};
    };
    struct Pocketing {
        std::string name, pocket;
        double t = 0.0;
    };
    struct Contact {
        double t = 0.0;
        std::string a, b;
    };
    float xMin = 0, xMax = 0, zMin = 0, zMax = 0, bedY = 0, ballRadius = 0;
    double seconds = 0.0;
    bool atRest = false;
    std::vector<Ball> balls;
    std::vector<Pocketing> pocketed;
    std::vector<Contact> contacts;
    std::map<std::string, std::vector<glm::vec3>> paths;  // (t, x, z) samples per ball

    nlohmann::ordered_json toJson(bool withPaths) const;
    const Ball* ball(const std::string& name) const;
};

// Fires the shot; a scenario naming balls the table lacks, or placing a ball off the bed or on top of
// another, comes back as a message.
std::variant<ShotResult, std::string> runShot(const ShotScenario& scenario,
                                              const std::filesystem::path& contentDir);

}  // namespace Baizora
