// Baizora: starts the game. This build has no window yet, so it runs the menu scene headless for
// a few seconds of game time and reports what happened.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "game/GameComponents.h"

int main(int argc, char** argv) {
    using namespace Baizora;
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: baizora [--frames N]\n");
            return 2;
        }
    }
    EngineConfig config;
    if (const char* dir = std::getenv("BAIZORA_CONTENT_DIR"); dir && *dir) config.contentDir = dir;
    Engine engine(config, gameComponents());
    if (auto err = engine.loadSceneNow(0)) {
        std::fprintf(stderr, "%s\n", err->message().c_str());
        return 1;
    }
    for (int i = 0; i < frames && !engine.contentError(); ++i) engine.frame(1.0f / 60.0f);
    if (auto& err = engine.contentError()) {
        std::fprintf(stderr, "%s\n", err->message().c_str());
        return 1;
    }
    std::printf(
        "baizora: no window in this build yet; ran scene 0 headless for %d frames (%.1f s of game time)\n",
        frames, engine.time().time());
    return 0;
}
