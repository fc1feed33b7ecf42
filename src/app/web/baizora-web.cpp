// Baizora in a web page: the same game as the desktop's, on the menu scene, with its frames driven
// by the browser's animation frame. The page (index.html) loads the content into /content, mounts
// the browser's storage on the settings folder and shows what this program reports to it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <variant>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include "app/GameWindow.h"
#include "app/web/GuiWidgetLog.h"
#include "app/web/WebPage.h"
#include "app/web/WebSettingsSync.h"
#include "engine/core/Engine.h"
#include "game/GameComponents.h"
#include "game/screens/TouchButton2.h"
#include "game/table/PoolBall.h"
#include "game/table/WhiteBall.h"

namespace {

using namespace Baizora;

struct WebGame {
    Engine& engine;
    web::GuiWidgetLog& gui;
    web::WebSettingsSync settings;
    double previousMs = emscripten_get_now();
    bool stopped = false;
};

WebGame* g_game = nullptr;  // for the page's probe below; set while the game runs

void frame(void* data) {
    auto& game = *static_cast<WebGame*>(data);
    if (game.stopped) return;
    const double now = emscripten_get_now();
    // A tab in the background gets no frames; coming back is one long frame, not a burst.
    const float dt = static_cast<float>(std::min((now - game.previousMs) / 1000.0, 0.1));
    game.previousMs = now;
    game.engine.frame(dt);
    if (const auto& error = game.engine.contentError()) {
        game.stopped = true;
        emscripten_cancel_main_loop();
        web::showProblem(error->message());
        return;
    }
    game.settings.afterFrame();
    web::frameShown();
}

// Where the page's elements are, for the browser test: the on-screen buttons and GUI widgets in CSS
// pixels (origin top-left, as the page's touch events take them) and the balls on the table.
std::string describeScreen(const WebGame& game) {
    const Screen& screen = game.engine.screen();
    const glm::ivec2 css = web::canvasSize();
    const float toCss = static_cast<float>(css.y) / static_cast<float>(std::max(screen.height, 1));
    nlohmann::json out;
    out["scene"] = game.engine.sceneIndex();
    out["platform"] = game.engine.input().platform() == Platform::DESKTOP ? "desktop" : "phone";
    out["pixels"] = {screen.width, screen.height};
    out["css"] = {css.x, css.y};
    out["buttons"] = nlohmann::json::array();
    for (const auto& b : game.engine.findAll<TouchButton2>()) {
        if (!b->isActiveAndEnabled()) continue;
        const glm::vec4 z = b->getTouchZone();
        const float x = (z.x + 0.5f * z.z) * toCss;
        const float y = (static_cast<float>(screen.height) - (z.y + 0.5f * z.w)) * toCss;
        if (x < 0.0f || y < 0.0f || x > static_cast<float>(css.x) || y > static_cast<float>(css.y)) continue;
        out["buttons"].push_back({{"id", b->gameObject().name()}, {"x", x}, {"y", y}});
    }
    out["gui"] = nlohmann::json::array();
    for (const auto& w : game.gui.shown())
        out["gui"].push_back({{"label", w.label},
                              {"x", (w.rect.x + 0.5f * w.rect.width) * toCss},
                              {"y", (w.rect.y + 0.5f * w.rect.height) * toCss}});
    out["balls"] = nlohmann::json::array();
    for (const auto& ball : game.engine.findAll<PoolBall>()) {
        const glm::vec3 p = ball->transform().position();
        out["balls"].push_back({{"name", ball->gameObject().name()}, {"x", p.x}, {"z", p.z}});
    }
    if (const auto cue = game.engine.findFirst<WhiteBall>()) {
        const glm::vec3 f = cue->transform().forward();
        out["cueForward"] = {f.x, f.z};
    }
    return out.dump();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* baizora_describe_screen() {
    static std::string text;
    text = g_game ? describeScreen(*g_game) : "{}";
    return text.c_str();
}

int main() {
    EngineConfig config;
    config.contentDir = "/content";
    config.settingsFile = std::filesystem::path(web::WebSettingsSync::kFolder) / "settings.json";
    config.logToStderr = false;
    config.seed = std::random_device{}();
    static Engine* engine = nullptr;
    auto opened = openGameWindow(
        web::canvasSize(), config.contentDir,
        [](std::string_view name) { return engine ? engine->texture(name) : nullptr; },
        [](const std::string& problem) { std::fprintf(stderr, "baizora: %s\n", problem.c_str()); });
    if (auto* error = std::get_if<std::string>(&opened)) {
        web::showProblem(*error);
        return 1;
    }
    GameWindow& window = std::get<GameWindow>(opened);
    config.qualityLevel = window.softwareRasteriser ? 1 : 2;
    auto gui = std::make_unique<web::GuiWidgetLog>(std::move(window.backends.gui));
    web::GuiWidgetLog& widgets = *gui;
    window.backends.gui = std::move(gui);
    static Engine game(config, gameComponents(), std::move(window.backends));
    engine = &game;
    if (auto error = game.loadSceneNow(0)) {
        web::showProblem(error->message());
        return 1;
    }
    static WebGame state{game, widgets, web::WebSettingsSync(config.settingsFile)};
    g_game = &state;
    // The browser calls frame() before each repaint. Everything it needs is static, so main returns
    // and leaves the page's event loop to the browser; the runtime lives on.
    emscripten_set_main_loop_arg(frame, &state, 0, false);
    return 0;
}
