#pragma once
// Keeps the settings file in the browser's storage. The page mounts IndexedDB (Emscripten's IDBFS)
// on the settings folder and reads it in before the game starts; this writes it back after every
// frame in which the file changed. Storage that is full or blocked is said once on the page, and
// the game plays on with its settings in memory.
#include <filesystem>
#include <string>

namespace Baizora::web {

class WebSettingsSync {
public:
    // The folder the page mounts; the settings file lies in it.
    static constexpr const char* kFolder = "/settings";

    // `file` as the storage holds it now, read in by the page.
    explicit WebSettingsSync(std::filesystem::path file);

    // Starts writing the storage back when the file changed since the last time.
    void afterFrame();

private:
    std::filesystem::path m_file;
    std::string m_stored;  // the file's bytes as last written back; a few hundred at most
};

}  // namespace Baizora::web
