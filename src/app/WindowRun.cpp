/*
 * Steps the engine in its window until a close request, a content error, a press error, the end of
 * the run or a stop signal breaks the loop. One `over` test both ends the loop and tells the
 * before-present hook when to keep a picture. Afterwards the errors and the signal are checked
 * before the match result, the screenshot and the layout, and the first problem found decides the
 * exit status.
 */
#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>

#include "app/RunSteps.h"
#include "app/ScheduledPresses.h"
#include "app/StopSignals.h"

namespace Baizora {
namespace {

int writeScreenshot(const std::optional<render::Image>& lastFrame, const std::string& file) {
    if (!lastFrame) {
        std::fprintf(stderr, "baizora: no frame to write to %s: the window closed before the last one\n",
                     file.c_str());
        return 1;
    }
    if (auto error = render::writePng(*lastFrame, file)) {
        std::fprintf(stderr, "baizora: %s\n", error->c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int playInWindow(Engine& engine, const GameWindow& window, const GameOptions& o, FrameStats& stats) {
    const glm::ivec2 drawable = window.window->window().drawableSize();
    engine.screen().width = drawable.x;
    engine.screen().height = drawable.y;
    MatchEnd end(engine);
    ScheduledPresses presses(engine, o.presses);
    const double afterGameOver = o.afterGameOver.value_or(std::numeric_limits<double>::infinity());
    const auto over = [&] { return runIsOver(o, engine.time(), end, afterGameOver); };
    std::optional<render::Image> lastFrame;
    // Reading back waits until the run is over, so ordinary frames do not pay for it; if the loop
    // ends for another reason first, lastFrame stays empty.
    if (!o.screenshot.empty())
        window.window->setBeforePresent([&] {
            if (over()) lastFrame = window.renderer->readFrame();
        });
    choosePlayers(engine, o.scene);
    if (engine.loadSceneNow(o.scene)) return reportContentError(engine);
    using Clock = std::chrono::steady_clock;
    auto previous = Clock::now();
    while (!engine.closeRequested() && !engine.contentError() && !presses.error() && !over() &&
           !stopSignal()) {
        stats.frameStarted();
        const auto now = Clock::now();
        // A stall (a dragged window, a debugger) is one long frame, not a burst of catching up.
        const float dt = std::min(std::chrono::duration<float>(now - previous).count(), 0.1f);
        previous = now;
        // A fixed step replaces the measured time entirely, so the 0.1 s cap only touches the wall
        // clock: a 2 s stall advances the engine by 0.1 s.
        engine.frame(o.frameStep.value_or(dt));
    }
    if (engine.contentError()) return reportContentError(engine);
    if (presses.error()) return reportPressError(*presses.error());
    if (stopSignal()) return stoppedStatus();
    if (const int status = reportUnfinishedMatch(o, engine.time(), end)) return status;
    if (!o.screenshot.empty())
        if (const int status = writeScreenshot(lastFrame, o.screenshot)) return status;
    return o.layout.empty() ? 0 : writeLayout(engine, o.layout);
}

}  // namespace Baizora
