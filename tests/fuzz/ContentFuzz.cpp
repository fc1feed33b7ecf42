// libFuzzer target: arbitrary bytes as a scene file and as a template file beside the real
// templates. A load either succeeds or fails with a one-line message and leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "game/GameComponents.h"
#include "support/TempDir.h"

namespace {

Baizora::test::TempDir* content = nullptr;

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// A failed load names its problem on one line and leaves no object behind.
void checkFailure(Baizora::Engine& engine, const Baizora::ContentError& err, std::size_t objectsBefore) {
    check(err.message().find('\n') == std::string::npos);
    check(engine.store().objects().size() == objectsBefore);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    content = new Baizora::test::TempDir;
    std::filesystem::copy(std::filesystem::path(BAIZORA_DEFAULT_CONTENT_DIR) / "templates",
                          *content / "templates");
    std::filesystem::create_directories(*content / "scenes");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    content->write("scenes/1.json", text);
    content->write("templates/Fuzz.json", text);
    Baizora::EngineConfig config;
    config.contentDir = content->path();
    config.settingsFile = *content / "unused" / "settings.json";
    config.logToStderr = false;
    // One engine for both loads: building one costs more than most loads do.
    Baizora::Engine engine(config, Baizora::gameComponents());
    if (auto err = engine.loadSceneNow(1)) checkFailure(engine, *err, 0);
    const std::size_t before = engine.store().objects().size();
    if (!engine.instantiate("Fuzz")) checkFailure(engine, *engine.contentError(), before);
    return 0;
}
