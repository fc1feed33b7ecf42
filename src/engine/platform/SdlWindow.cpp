/*
 * Opens an SDL window with an OpenGL context, turns SDL's events into PlatformEvent values and
 * shows finished frames at a steady pace. The constructor is private, so open is the way in: it
 * returns a window whose context is ready, or the reason there is none. After that a frame runs
 * from pollEvents through drawing to present. SDL's points with a top-left origin become drawable
 * pixels with a bottom-left origin here. The size is asked of SDL each time rather than kept, so a
 * resize needs no bookkeeping.
 */
#include "engine/platform/SdlWindow.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "engine/render/gl/GlApi.h"

namespace Baizora {
namespace {

// Call it straight after the failing call, as SDL_GetError holds the latest error; `what` stands
// in when SDL gave no text.
std::string sdlReason(const char* what) {
    const std::string reason = SDL_GetError();
    return reason.empty() ? what : reason;
}

}  // namespace

std::variant<std::unique_ptr<SdlWindow>, WindowError> SdlWindow::open(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return WindowError{sdlReason("no video driver")};
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    // SDL applies these attributes when it creates the window and the context, so all of them are
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Every picture is drawn in offscreen targets and copied over: the window needs no depth (a
    // window-sized buffer of it, on a software rasteriser in the process's own memory).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    auto window = std::unique_ptr<SdlWindow>(new SdlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, settings.size.x, settings.size.y, flags);
    if (!window->m_window) {
        std::string reason = sdlReason("no window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return WindowError{reason};
    }
    window->m_fullScreen = settings.fullScreen;
    window->m_context = SDL_GL_CreateContext(window->m_window);
    // The message is built before `window` is destroyed on return, so it still holds the reason
    // for this failure.
    if (!window->m_context)
        return WindowError{std::string("no ") + render::kGlNeededName + " context: " + sdlReason("unknown")};
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // 3.3 becomes 33, so one comparison covers both numbers.
    if (major * 10 + minor < render::kGlVersionNeeded) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        return WindowError{std::string(render::kGlNeededName) + " is needed, the driver offers " +
                           (version ? version : "none")};
    }
    // Adaptive vsync first, plain vsync if the driver lacks it.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    window->m_targetFrameRate = settings.targetFrameRate;
    window->m_nextFrame = std::chrono::steady_clock::now();
    return window;
}

SdlWindow::~SdlWindow() {
    // The context goes before its window; it is null when open gave up for want of one.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return {w, h};
}

float SdlWindow::pixelDensity() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    // A height of 720 points with 1440 drawable pixels gives 2; a height of zero gives 1 instead
    // of dividing by it.
    return wh > 0 ? static_cast<float>(drawableSize().y) / static_cast<float>(wh) : 1.0f;
}

glm::vec2 SdlWindow::toPixels(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    const glm::vec2 drawable(drawableSize());
    // With a 1280x720 window and a 2560x1440 drawable the scale is 2, so point (100, 50) becomes
    // pixel (200, 1340). The floor of 1 keeps a window of size zero from dividing by zero.
    const glm::vec2 scale =
        drawable / glm::max(glm::vec2(static_cast<float>(ww), static_cast<float>(wh)), glm::vec2(1.0f));
    return {x * scale.x, drawable.y - y * scale.y};
}

void SdlWindow::setFullScreen(bool on) {
    // The flag follows only a switch SDL accepted, so the next F11 toggles from the real state.
    if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) m_fullScreen = on;
}

std::vector<PlatformEvent> SdlWindow::pollEvents() {
    std::vector<PlatformEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        PlatformEvent p;
        // Inside this switch break keeps the event, while continue goes on to the next one and
        // drops it.
        switch (e.type) {
            case SDL_QUIT:
                p.kind = PlatformEvent::Kind::Quit;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) continue;  // the finger events carry it
                p.kind = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Kind::MouseDown
                                                       : PlatformEvent::Kind::MouseUp;
                p.position = toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                p.button = e.button.button;
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                p.kind = PlatformEvent::Kind::MouseMove;
                p.position = toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                // A distance can go through toPixels because x is scaled without an offset: 5
                // points at scale 2 give 10.
                p.deltaX = toPixels(static_cast<float>(e.motion.xrel), 0.0f).x;
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) continue;
                p.kind = PlatformEvent::Kind::Wheel;
                // With flipped (natural) scrolling SDL reports the opposite sign; undoing it keeps
                // positive meaning away from the player.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                p.wheel = e.wheel.preciseY * flip;
                // SdlWindowBackend moves the mouse to each wheel event's position, so a position
                // left at zero would throw the pointer into the corner.
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                p.position = toPixels(static_cast<float>(x), static_cast<float>(y));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                p.kind = e.type == SDL_KEYDOWN ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
                p.key = SDL_GetKeyName(e.key.keysym.sym);
                p.repeat = e.key.repeat != 0;
                // Repeats are skipped so that holding F11 toggles once; the event is still passed
                // on.
                if (e.type == SDL_KEYDOWN && !p.repeat && e.key.keysym.sym == SDLK_F11)
                    setFullScreen(!m_fullScreen);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                p.kind = e.type == SDL_FINGERDOWN ? PlatformEvent::Kind::FingerDown
                         : e.type == SDL_FINGERUP ? PlatformEvent::Kind::FingerUp
                                                  : PlatformEvent::Kind::FingerMove;
                // Finger positions are fractions of the window, top-left origin.
                const glm::vec2 drawable(drawableSize());
                // At 2560x1440 a finger at (0.25, 0.25) lands on pixel (640, 1080).
                p.position = {e.tfinger.x * drawable.x, (1.0f - e.tfinger.y) * drawable.y};
                p.deltaX = e.tfinger.dx * drawable.x;
                p.fingerId = static_cast<std::int64_t>(e.tfinger.fingerId);
                break;
            }
            case SDL_WINDOWEVENT:
                // SDL sends this one for sizes set by the program as well as by the user.
                if (e.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) continue;
                p.kind = PlatformEvent::Kind::Resized;
                p.size = drawableSize();
                break;
            default:
                continue;
        }
        out.push_back(std::move(p));
    }
    return out;
}

void SdlWindow::present() {
    SDL_GL_SwapWindow(m_window);
#ifndef __EMSCRIPTEN__  // the browser's animation frame paces its frames; a sleep would freeze the page
    // Also keeps a rate of zero out of the division below.
    if (m_targetFrameRate <= 0) return;
    using namespace std::chrono;
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / m_targetFrameRate));
    // Adding to the schedule rather than to now evens out small delays. At 60 frames a second the
    // period is about 16.7 ms: from 100 ms the next frame is due at 116.7, so one ready at 110
    // sleeps 6.7 ms, and one ready at 130 makes 130 the new start.
    m_nextFrame += period;
    const auto now = steady_clock::now();
    // A frame that ran late starts a new schedule instead of racing to catch up.
    if (m_nextFrame < now) {
        m_nextFrame = now;
    } else {
        std::this_thread::sleep_until(m_nextFrame);
    }
#endif
}

std::string SdlWindow::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

int SdlWindow::largestDrawableSide() const {
    GLint viewport[2] = {0, 0}, buffer = 0, texture = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &buffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    // A picture must pass all the limits, so the smallest wins: 16384 for viewport and buffer with
    // 8192 for textures gives 8192.
    return std::min({viewport[0], viewport[1], buffer, texture});
}

}  // namespace Baizora
