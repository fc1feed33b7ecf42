/*
 * Drives the engine from a real SdlWindow. Each pumpEvents call drains the window's events into
 * the InputFeeder in the order they came, then copies the drawable size and density into Screen
 * and passes the orientation rules to SDL if they changed; present runs the hook and shows the
 * frame. Fingers are known by small numbers held in m_fingers from landing to lifting, and on a
 * desktop finger 0 drives the mouse as well.
 */
#include "engine/platform/SdlWindowBackend.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include <SDL.h>

namespace Baizora {
namespace {

// SDL numbers buttons 1 left, 2 middle, 3 right; the game's mouse is 0 left, 1 right, 2 middle.
int gameButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // No game button; InputFeeder checks the number with Input::valid before using it as
            // an index.
            return -1;
    }
}

// The game's key for SDL's key name, if the game listens to it.
std::optional<Key> gameKey(std::string_view name) {
    // Names must match exactly, capitals included. Left, right and keypad variants share one Key,
    // so the game does not tell them apart.
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"Space", Key::SPACE},    {"Escape", Key::ESCAPE},    {"Return", Key::RETURN},
        {"Left", Key::LEFT},      {"Right", Key::RIGHT},      {"Up", Key::UP},
        {"Down", Key::DOWN},      {"Left Shift", Key::SHIFT}, {"Right Shift", Key::SHIFT},
        {"Left Ctrl", Key::CTRL}, {"Right Ctrl", Key::CTRL},  {"V", Key::V},
        {"=", Key::PLUS},         {"+", Key::PLUS},           {"Keypad +", Key::PLUS},
        {"-", Key::MINUS},        {"Keypad -", Key::MINUS},
    };
    for (const auto& [keyName, key] : kKeys)
        if (keyName == name) return key;
    return std::nullopt;
}

Platform runningPlatform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return Platform::ANDROID;
    if (name == "iOS") return Platform::IPHONE;
    // Everything else counts as a desktop, a browser included, so finger 0 acts as the mouse there
    // too.
    return Platform::DESKTOP;
}

}  // namespace

// The window must not be null: pumpEvents and present use it unchecked.
SdlWindowBackend::SdlWindowBackend(std::unique_ptr<SdlWindow> window) : m_window(std::move(window)) {
}

// A fixed orientation gives one name and ignores the autorotate flags. AUTO_ROTATION joins the
// allowed names with spaces in a fixed order, so equal rules give equal text for pumpEvents to
// compare; with none allowed the text is empty.
std::string SdlWindowBackend::orientationHint(const Screen& screen) {
    switch (screen.orientation) {
        case ScreenOrientation::LANDSCAPE_LEFT:
            return "LandscapeLeft";
        case ScreenOrientation::LANDSCAPE_RIGHT:
            return "LandscapeRight";
        case ScreenOrientation::PORTRAIT:
            return "Portrait";
        case ScreenOrientation::PORTRAIT_UPSIDE_DOWN:
            return "PortraitUpsideDown";
        case ScreenOrientation::AUTO_ROTATION:
            break;
    }
    std::string hint;
    const auto add = [&](bool allowed, const char* name) {
        if (!allowed) return;
        if (!hint.empty()) hint += ' ';
        hint += name;
    };
    add(screen.autorotateToLandscapeLeft, "LandscapeLeft");
    add(screen.autorotateToLandscapeRight, "LandscapeRight");
    add(screen.autorotateToPortrait, "Portrait");
    add(screen.autorotateToPortraitUpsideDown, "PortraitUpsideDown");
    return hint;
}

// Numbers are reused: with fingers 0 and 1 down, lifting 0 leaves it free, and the next finger to
// land becomes 0 while the other stays 1.
int SdlWindowBackend::fingerNumber(std::int64_t sdlFinger) {
    auto it = m_fingers.find(sdlFinger);
    if (it != m_fingers.end()) return it->second;
    // The lowest number no finger on the screen has, as phones number their touches.
    int n = 0;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [n](const auto& f) { return f.second == n; })) ++n;
    m_fingers[sdlFinger] = n;
    return n;
}

bool SdlWindowBackend::pumpEvents(InputFeeder& feed, Screen& screen) {
    const Platform platform = runningPlatform();
    feed.setPlatform(platform);
    // On a desktop a touch screen's first finger is also the mouse's left button, as the system
    // makes it for every program; SDL's own copies of those mouse events are dropped by the window.
    const auto fingerAsMouse = [&](int number) { return platform == Platform::DESKTOP && number == 0; };
    bool open = true;
    for (const PlatformEvent& e : m_window->pollEvents()) {
        using Kind = PlatformEvent::Kind;
        switch (e.kind) {
            case Kind::Quit:
                // The loop goes on, so events queued after the quit still reach the feeder.
                open = false;
                break;
            case Kind::MouseDown:
                // The pointer moves first, so the button edge belongs to the place of the click.
                feed.moveMouse(e.position);
                feed.pressMouse(gameButton(e.button));
                break;
            case Kind::MouseUp:
                feed.moveMouse(e.position);
                feed.releaseMouse(gameButton(e.button));
                break;
            case Kind::MouseMove:
                feed.moveMouse(e.position);
                break;
            case Kind::Wheel:
                feed.moveMouse(e.position);
                feed.scrollWheel(e.wheel);
                break;
            case Kind::KeyDown:
                // pressKey records a down edge on every call, so the repeats of a held key are
                // dropped here.
                if (e.repeat) break;
                if (const auto key = gameKey(e.key)) feed.pressKey(*key);
                break;
            case Kind::KeyUp:
                if (const auto key = gameKey(e.key)) feed.releaseKey(*key);
                break;
            case Kind::FingerDown: {
                const int n = fingerNumber(e.fingerId);
                feed.touchDown(n, e.position);
                if (fingerAsMouse(n)) {
                    // Jumping from (100, 100) to (600, 400) with moveMouse would add (500, 300) to
                    // the frame's movement.
                    feed.placeMouse(e.position);
                    feed.pressMouse(0);
                }
                break;
            }
            case Kind::FingerMove: {
                const int n = fingerNumber(e.fingerId);
                feed.touchMove(n, e.position);
                if (fingerAsMouse(n)) feed.moveMouse(e.position);
                break;
            }
            case Kind::FingerUp: {
                const int n = fingerNumber(e.fingerId);
                feed.touchUp(n);
                if (fingerAsMouse(n)) {
                    feed.moveMouse(e.position);
                    feed.releaseMouse(0);
                }
                // Done last, because the number is needed above; from here a finger landing in the
                // same batch can take it.
                m_fingers.erase(e.fingerId);
                break;
            }
            // Nothing to do: the size is read below on every call, event or not.
            case Kind::Resized:
                break;
        }
    }
    const glm::ivec2 size = m_window->drawableSize();
    screen.width = size.x;
    screen.height = size.y;
    screen.pixelDensity = m_window->pixelDensity();
    // Phones read the hint when they next turn; it changes only when the game's rules do.
    if (std::string hint = orientationHint(screen); hint != m_orientationHint) {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, hint.c_str());
        m_orientationHint = std::move(hint);
    }
    return open;
}

void SdlWindowBackend::present(int targetFrameRate) {
    if (m_beforePresent) m_beforePresent();
    // Set before the window's present, which sleeps by it, so a new rate counts for this frame.
    m_window->setTargetFrameRate(targetFrameRate);
    m_window->present();
}

}  // namespace Baizora
