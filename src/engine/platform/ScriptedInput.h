#pragma once
// No window: input comes only from what a test or tool feeds between frames, the screen keeps the
// size it was given, and there is nothing to show. It closes only when asked to.
#include "engine/platform/Window.h"

namespace Baizora {

class ScriptedInput final : public Window {
public:
    bool pumpEvents(InputFeeder&, Screen&) override { return !m_closeRequested; }
    void present(int) override {}
    // The headless counterpart of the player closing the window.
    void requestClose() { m_closeRequested = true; }

private:
    bool m_closeRequested = false;
};

}  // namespace Baizora
