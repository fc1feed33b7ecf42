// Baizora: starts the game. This build has no window yet, so it runs the menu scene, whose
// computer-versus-computer demonstration game plays behind the menu, with no window, and prints
// what the players would see on the title cards.
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <variant>

#include "app/CommandLine.h"
#include "app/OptionValues.h"
#include "engine/core/Engine.h"
#include "engine/platform/ContentLocation.h"
#include "game/GameComponents.h"
#include "game/hub/BaseGameManager.h"

namespace {

// Prints the title cards and the result as the demonstration game raises them.
class CardPrinter {
public:
    explicit CardPrinter(const Baizora::Time& time) : m_time(time) {
        Baizora::BaseGameManager::onShowTitleCard.subscribe<&CardPrinter::card>(this);
        Baizora::BaseGameManager::onGameOver.subscribe<&CardPrinter::over>(this);
    }
    ~CardPrinter() {
        Baizora::BaseGameManager::onShowTitleCard.unsubscribe<&CardPrinter::card>(this);
        Baizora::BaseGameManager::onGameOver.unsubscribe<&CardPrinter::over>(this);
    }
    CardPrinter(const CardPrinter&) = delete;
    CardPrinter& operator=(const CardPrinter&) = delete;

    void card(const std::string& text) { std::printf("%7.1f s  %s\n", m_time.time(), text.c_str()); }
    void over(const std::string& text) {
        std::printf("%7.1f s  %s\n", m_time.time(), text.c_str());
        done = true;
    }
    bool done = false;

private:
    const Baizora::Time& m_time;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace Baizora;
    double seconds = 600.0;
    bool headless = false;
    CommandLine options("baizora", "Starts the game.");
    options.option("--seconds", "T", "stop after T seconds of game time (default 600)",
                   [&](const std::string& value) -> std::optional<std::string> {
                       if (auto v = positiveNumber(value)) {
                           seconds = *v;
                           return std::nullopt;
                       }
                       return "--seconds must be a positive number";
                   });
    options.flag("--headless", "play with no window, printing the title cards (this build has no window yet)",
                 [&] { headless = true; });
    if (auto status = options.parse(argc, argv)) return *status;

    auto content = findContentDir(contentSearchForThisProgram());
    if (auto* err = std::get_if<std::string>(&content)) {
        std::fprintf(stderr, "baizora: %s\n", err->c_str());
        return 1;
    }
    EngineConfig config;
    config.contentDir = std::get<std::filesystem::path>(content);
    config.logToStderr = false;
    config.seed = std::random_device{}();  // every demonstration game racks and breaks differently
    Engine engine(config, gameComponents());
    if (!headless)
        std::printf(
            "baizora: this build has no window yet; the menu's demonstration game, played with no window:\n");
    CardPrinter cards(engine.time());
    if (auto err = engine.loadSceneNow(0)) {
        std::fprintf(stderr, "%s\n", err->message().c_str());
        return 1;
    }
    while (!cards.done && engine.time().time() < seconds && !engine.contentError())
        engine.frame(1.0f / 60.0f);
    if (auto& err = engine.contentError()) {
        std::fprintf(stderr, "%s\n", err->message().c_str());
        return 1;
    }
    return 0;
}
