#pragma once
// A real SDL window on the offscreen driver with Mesa's rasteriser on two threads, unpaced, for the
// tests that draw or read events; a failure to open is the test's failure.
#include <cstdlib>
#include <memory>
#include <variant>

#include <gtest/gtest.h>

#include "engine/platform/SdlWindow.h"

namespace Baizora::test {

inline std::unique_ptr<SdlWindow> openOffscreenWindow(glm::ivec2 size) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    WindowSettings settings;
    settings.size = size;
    settings.vsync = false;
    settings.targetFrameRate = 0;
    auto opened = SdlWindow::open(settings);
    if (auto* error = std::get_if<WindowError>(&opened)) {
        ADD_FAILURE() << error->message();
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<SdlWindow>>(opened));
}

}  // namespace Baizora::test
