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
    std::string table = "8Ball";             // "8Ball" or "9Ball": that game's table and rack
    std::map<std::string, glm::vec2> place;  // table-plane (x, z) positions of named balls
    std::vector<std::string> remove;         // balls taken off the table first
    glm::vec2 aim{1.0f, 0.0f};               // direction in the table plane, any length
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

// Fires the shot; a scenario naming balls the table lacks comes back as a message.
std::variant<ShotResult, std::string> runShot(const ShotScenario& scenario,
                                              const std::filesystem::path& contentDir);

}  // namespace Baizora
