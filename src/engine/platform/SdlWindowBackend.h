#pragma once
// The engine's window in a real window: SDL's events become the engine's input (mouse with its
// buttons and horizontal movement, keys, fingers with their phases, the platform), the drawable
// size becomes the screen, and the screen's orientation rules reach SDL's orientation hint.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/SdlWindow.h"
#include "engine/platform/Window.h"

namespace Baizora {

class SdlWindowBackend final : public Window {
public:
    explicit SdlWindowBackend(std::unique_ptr<SdlWindow> window);

    bool pumpEvents(InputFeeder& feed, Screen& screen) override;
    void present(int targetFrameRate) override;

    // Runs just before each frame is shown, while the drawn frame can still be read back.
    void setBeforePresent(std::function<void()> hook) { m_beforePresent = std::move(hook); }
    SdlWindow& window() { return *m_window; }
    // The value given to SDL's orientation hint for these rules, e.g. "LandscapeLeft LandscapeRight".
    static std::string orientationHint(const Screen& screen);

private:
    int fingerNumber(std::int64_t sdlFinger);

    std::unique_ptr<SdlWindow> m_window;
    std::function<void()> m_beforePresent;
    std::map<std::int64_t, int> m_fingers;  // SDL's finger ids to small numbers, while they touch
    std::string m_orientationHint;
};

}  // namespace Baizora
