/*
 * Decides when a run is over and turns the way it ended into a message and an exit status.
 * MatchEnd notes the time of the game-over event, which runIsOver and reportUnfinishedMatch then
 * use beside the engine's real-time clock.
 */
#include "app/RunSteps.h"

#include <csignal>
#include <cstdio>
#include <fstream>

#include "app/ScreenLayout.h"
#include "app/StopSignals.h"
#include "game/SettingKeys.h"
#include "game/hub/BaseGameManager.h"

namespace Baizora {

MatchEnd::MatchEnd(Engine& engine) : m_engine(engine) {
    BaseGameManager::onGameOver.subscribe<&MatchEnd::over>(this);
}

MatchEnd::~MatchEnd() {
    BaseGameManager::onGameOver.unsubscribe<&MatchEnd::over>(this);
}

void MatchEnd::over(const std::string&) {
    // Only the first end is kept, so a later one cannot push the stop back.
    if (!at && m_engine.sceneIndex() != 0) at = m_engine.time().realtimeSinceStartup();
}

void choosePlayers(Engine& engine, int scene) {
    Settings& settings = engine.settings();
    // One stored key is enough to leave both alone.
    if (scene == 0 || settings.has(SettingKey::kHumans) || settings.has(SettingKey::kComputers)) return;
    settings.setInt(SettingKey::kHumans, 1);
    settings.setInt(SettingKey::kComputers, 1);
}

bool runIsOver(const GameOptions& o, const Time& time, const MatchEnd& end, double afterGameOver) {
    const double now = time.realtimeSinceStartup();
    // A match over at 42 s with a wait of 3 s stops the run from 45 s on, or sooner if --seconds
    // runs out.
    return (o.seconds && now >= *o.seconds) || (end.at && now >= *end.at + afterGameOver);
}

int reportUnfinishedMatch(const GameOptions& o, const Time& time, const MatchEnd& end) {
    // A match that ended counts as finished even when the limit cut the wait short.
    if (!o.afterGameOver || end.at || !o.seconds || time.realtimeSinceStartup() < *o.seconds) return 0;
    std::fprintf(stderr, "baizora: the match was not over after %g seconds\n", *o.seconds);
    return 1;
}

int stoppedStatus() {
    return stopSignal() == SIGINT ? 128 + SIGINT : 0;
}

int reportContentError(const Engine& engine) {
    std::fprintf(stderr, "%s\n", engine.contentError()->message().c_str());
    return 1;
}

int reportPressError(const std::string& error) {
    std::fprintf(stderr, "baizora: %s\n", error.c_str());
    return 2;
}

int writeLayout(Engine& engine, const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << toJson(collectLayout(engine));
    // A failed open, write or flush leaves the stream failed, so this one test covers them.
    if (out.flush()) return 0;
    std::fprintf(stderr, "baizora: cannot write the layout to %s\n", file.c_str());
    return 1;
}

}  // namespace Baizora
