#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, resizable, high-DPI aware, F11 for
// full screen, vsync with frame pacing to a target frame rate. Works with a display, under Xvfb
// and with SDL_VIDEODRIVER=offscreen (EGL).
#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/PlatformEvent.h"

struct SDL_Window;

namespace Baizora {

struct WindowSettings {
    std::string title = "Baizora";
    glm::ivec2 size{1280, 720};  // window size in screen points
    bool fullScreen = false;
    bool vsync = true;
    int targetFrameRate = 60;  // 0 or less: no pacing beyond vsync
};

// Why no window could be had: SDL's or the driver's reason.
struct WindowError {
    std::string reason;
    std::string message() const { return "baizora: cannot open a window (" + reason + "); use --headless"; }
};

class SdlWindow {
public:
    static std::variant<std::unique_ptr<SdlWindow>, WindowError> open(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Everything SDL reported since the last call. F11 also toggles full screen here.
    std::vector<PlatformEvent> pollEvents();
    // Shows the frame, then waits so that frames come no faster than the target rate.
    void present();
    glm::ivec2 drawableSize() const;
    // Drawable pixels per point of the window (2 on a high-density display).
    float pixelDensity() const;
    void setFullScreen(bool on);
    bool fullScreen() const { return m_fullScreen; }
    void setTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }
    // The driver's GL_RENDERER string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string rendererName() const;
    // The widest and tallest picture the driver can draw into and sample from (viewport, render
    // buffer and texture limits), in pixels.
    int largestDrawableSide() const;

private:
    SdlWindow() = default;
    glm::vec2 toPixels(float x, float y) const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_fullScreen = false;
    int m_targetFrameRate = 60;
    std::chrono::steady_clock::time_point m_nextFrame{};
};

}  // namespace Baizora
