#include "app/web/WebSettingsSync.h"

#include <fstream>
#include <iterator>

#include <emscripten/emscripten.h>

namespace Baizora::web {
namespace {

// One write at a time; a change made while one runs is written by a later frame's call.
EM_JS(void, writeStorage, (), {
    if (!window.baizoraPage || !window.baizoraPage.storageUsable || Module.baizoraSyncing) return;
    Module.baizoraSyncing = true;
    FS.syncfs(
        false, function(error) {
            Module.baizoraSyncing = false;
            if (error) window.baizoraPage.storageFailed(error);
        });
});

EM_JS(int, writingStorage, (), { return Module.baizoraSyncing ? 1 : 0; });

// The file is small (the settings store refuses more than 64 KiB), and in memory: reading it every
// frame costs microseconds and, unlike its time stamp, never misses two writes in one millisecond.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

WebSettingsSync::WebSettingsSync(std::filesystem::path file)
    : m_file(std::move(file)), m_stored(contents(m_file)) {
}

void WebSettingsSync::afterFrame() {
    if (writingStorage()) return;
    std::string now = contents(m_file);
    if (now == m_stored) return;
    m_stored = std::move(now);
    writeStorage();
}

}  // namespace Baizora::web
