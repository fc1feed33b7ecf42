#pragma once
// The window and its event pump: SDL in the game; headless, no window at all. Once a frame it turns
// the platform's events into input and keeps the screen size current, and after drawing it shows
// the frame.
#include "engine/platform/InputFeeder.h"
#include "host/Screen.h"

namespace Baizora {

class Window {
public:
    virtual ~Window() = default;
    // Feeds the events that arrived since the last frame; false once the player has closed the window.
    virtual bool pumpEvents(InputFeeder& feed, Screen& screen) = 0;
    // Shows what the frame drew, pacing frames to `targetFrameRate` per second (0 or less: no pacing).
    virtual void present(int targetFrameRate) = 0;
};

}  // namespace Baizora
