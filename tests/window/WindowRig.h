#pragma once
// The game as a player gets it, offscreen: the real window backends (SDL's offscreen driver, Mesa),
// the real content and a scene loaded with one person against the computer. Input enters as SDL
// events pushed onto SDL's queue, as a touch screen or a mouse would deliver them.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/GameWindow.h"
#include "engine/core/Engine.h"
#include "game/GameComponents.h"
#include "game/players/HumanPlayer.h"
#include "game/table/WhiteBall.h"
#include "host/Camera.h"
#include "support/TempDir.h"

namespace Baizora::test {

class WindowRig {
public:
    explicit WindowRig(int scene = 1, glm::ivec2 size = {640, 360}, int quality = 1) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto opened = openGameWindow(
            size, BAIZORA_DEFAULT_CONTENT_DIR,
            [this](std::string_view name) { return engine ? engine->texture(name) : nullptr; },
            [this](const std::string& problem) { problems.push_back(problem); });
        if (auto* error = std::get_if<std::string>(&opened)) {
            ADD_FAILURE() << *error;
            return;
        }
        GameWindow& window = std::get<GameWindow>(opened);
        renderer = window.renderer;
        EngineConfig config;
        config.contentDir = BAIZORA_DEFAULT_CONTENT_DIR;
        config.settingsFile = m_dir.path() / "settings.json";
        config.logToStderr = false;
        config.qualityLevel = quality;
        engine = std::make_unique<Engine>(config, gameComponents(), std::move(window.backends));
        engine->settings().setInt("nomHumans", 1);
        engine->settings().setInt("nomAI", 1);
        const glm::ivec2 drawable = window.window->window().drawableSize();
        engine->screen().width = drawable.x;
        engine->screen().height = drawable.y;
        if (auto error = engine->loadSceneNow(scene)) ADD_FAILURE() << error->message();
    }

    bool ready() const { return engine && !engine->contentError(); }
    void frames(int n) { engine->runFrames(n, 1.0f / 60.0f); }
    render::Image frame() const { return renderer->readFrame(); }

    WhiteBall* cueBall() const { return engine->findFirst<WhiteBall>().get(); }
    HumanPlayer* person() const { return engine->findFirst<HumanPlayer>().get(); }
    glm::vec2 screenOf(glm::vec3 world) const {
        const glm::vec3 s = Camera::main(*engine)->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Plays frames until the person has the turn and the cue ball lies still; false if it never comes.
    bool untilPersonAims(int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (person() && person()->isMyTurn() && cueBall() && !cueBall()->isRolling()) return true;
            frames(1);
        }
        return false;
    }

    // A finger event at a pixel position (origin bottom-left), as SDL reports touches: fractions of
    // the window with the origin top-left.
    void finger(Uint32 type, glm::vec2 pixels, SDL_FingerID id = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = pixels.x / static_cast<float>(engine->screen().width);
        e.tfinger.y = 1.0f - pixels.y / static_cast<float>(engine->screen().height);
        e.tfinger.pressure = 1.0f;
        SDL_PushEvent(&e);
    }

    // A left click at a pixel position (origin bottom-left), pressed and released a frame apart, as
    // SDL reports the mouse: window points with the origin top-left.
    void click(glm::vec2 pixels) {
        int w = 0, h = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
        const glm::vec2 points = pixels * glm::vec2(static_cast<float>(w), static_cast<float>(h)) /
                                 glm::vec2(static_cast<float>(engine->screen().width),
                                           static_cast<float>(engine->screen().height));
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(points.x);
            e.button.y = static_cast<Sint32>(static_cast<float>(h) - points.y);
            SDL_PushEvent(&e);
            frames(1);
        }
    }
    // A key struck and let go a frame apart.
    void key(SDL_Keycode code) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            keyEvent(type, code);
            frames(1);
        }
    }
    void keyEvent(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = code;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
        SDL_PushEvent(&e);
    }
    // The mouse wheel turned by `notches` (positive away from the player).
    void wheel(float notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
    }

    std::vector<std::string> problems;
    std::unique_ptr<Engine> engine;
    WorldRenderer* renderer = nullptr;

private:
    TempDir m_dir;
};

}  // namespace Baizora::test
