// Baizora: starts the game. This build has no window yet, so it runs the menu scene, whose
// computer-versus-computer demonstration game plays behind the menu, with no window, and prints
// what the players would see on the title cards.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/core/Engine.h"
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
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: baizora [--seconds GAME_SECONDS]\n");
            return 2;
        }
    }
    EngineConfig config;
    if (const char* dir = std::getenv("BAIZORA_CONTENT_DIR"); dir && *dir) config.contentDir = dir;
    config.logToStderr = false;
    config.seed = std::random_device{}();  // every demonstration game racks and breaks differently
    Engine engine(config, gameComponents());
    std::printf("baizora: this build has no window yet; the menu's demonstration game, played with no window:\n");
    CardPrinter cards(engine.time());
    if (auto err = engine.loadSceneNow(0)) {
        std::fprintf(stderr, "%s\n", err->message().c_str());
        return 1;
    }
    while (!cards.done && engine.time().time() < seconds && !engine.contentError()) engine.frame(1.0f / 60.0f);
    if (auto& err = engine.contentError()) {
        std::fprintf(stderr, "%s\n", err->message().c_str());
        return 1;
    }
    return 0;
}
