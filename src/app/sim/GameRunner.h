#pragma once
// Whole computer-versus-computer games with no window, as fast as the machine allows.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Baizora {

class ContentCache;

struct GameSettings {
    int scene = 1;  // 1 eight-ball, 2 nine-ball
    unsigned long long seed = 1;
    double maxSeconds = 1800.0;  // game time after which an undecided game is given up
    float frameSeconds = 1.0f / 60.0f;
    bool skipIdleSteps = true;  // false: Bullet steps even when nothing is awake (to compare the two)
    bool screenShown = false;   // true: the screen is laid out as for a player (to compare the two)
};

struct GameReport {
    std::string result;  // the game-over text, empty when undecided
    int shots = 0;
    int fouls = 0;
    double simSeconds = 0.0;
    double wallSeconds = 0.0;
    int offTable = 0;  // balls found at rest off the cloth and not pocketed
    bool finished = false;

    nlohmann::ordered_json toJson(int game, unsigned long long seed) const;
};

// Plays one game in the match scene with two computer players and a settings store of its own, from
// content read once for all the games given the same cache. A content error comes back as the report's
// result with finished false.
GameReport playGame(const GameSettings& settings, const std::shared_ptr<ContentCache>& content);

}  // namespace Baizora
