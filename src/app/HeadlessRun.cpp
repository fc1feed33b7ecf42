/*
 * Plays a scene with no window by running engine frames of one fixed length until the run is over,
 * an error appears or a stop signal arrives, then chooses the exit status. The listeners are made
 * before the scene loads, so nothing raised during loading is missed.
 */
#include "app/HeadlessRun.h"

#include <cstdio>
#include <string>

#include "app/RunSteps.h"
#include "app/ScheduledPresses.h"
#include "app/StopSignals.h"
#include "game/hub/BaseGameManager.h"

namespace Baizora {
namespace {

// Prints the title cards and the result as the game raises them.
class CardPrinter {
public:
    // The events keep `this`, hence the deleted copies and the unsubscribing in the destructor.
    explicit CardPrinter(const Time& time) : m_time(time) {
        BaseGameManager::onShowTitleCard.subscribe<&CardPrinter::card>(this);
        BaseGameManager::onGameOver.subscribe<&CardPrinter::card>(this);
    }
    ~CardPrinter() {
        BaseGameManager::onShowTitleCard.unsubscribe<&CardPrinter::card>(this);
        BaseGameManager::onGameOver.unsubscribe<&CardPrinter::card>(this);
    }
    CardPrinter(const CardPrinter&) = delete;
    CardPrinter& operator=(const CardPrinter&) = delete;

    void card(const std::string& text) { std::printf("%7.1f s  %s\n", m_time.time(), text.c_str()); }

private:
    const Time& m_time;
};

}  // namespace

int playHeadless(Engine& engine, const GameOptions& o, FrameStats& stats) {
    engine.screen().width = o.size.x;
    engine.screen().height = o.size.y;
    CardPrinter cards(engine.time());
    MatchEnd end(engine);
    ScheduledPresses presses(engine, o.presses);
    choosePlayers(engine, o.scene);
    if (engine.loadSceneNow(o.scene)) return reportContentError(engine);
    // The default goes into a copy that both the loop and the final report use, so a match still
    // unfinished after 600 seconds is reported under --after-game-over even without --seconds.
    GameOptions limited = o;
    limited.seconds = o.seconds.value_or(600.0);
    const float step = o.frameStep.value_or(1.0f / 60.0f);
    while (!runIsOver(limited, engine.time(), end, o.afterGameOver.value_or(0.0)) && !engine.contentError() &&
           !presses.error() && !stopSignal()) {
        stats.frameStarted();
        engine.frame(step);
    }
    // Errors come before a stop signal, and the layout is written only when nothing else has
    // decided the status.
    if (engine.contentError()) return reportContentError(engine);
    if (presses.error()) return reportPressError(*presses.error());
    if (stopSignal()) return stoppedStatus();
    if (const int status = reportUnfinishedMatch(limited, engine.time(), end)) return status;
    return o.layout.empty() ? 0 : writeLayout(engine, o.layout);
}

}  // namespace Baizora
