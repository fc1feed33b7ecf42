#pragma once
// The settings store kept in a JSON file. Every write is atomic (a temporary file of its own, flush,
// rename) and merges: the file is read back under a lock and only the keys this store set change, so
// two instances of the game keep each other's values. A damaged or unreadable file is reported once
// and read as empty, and is left alone until a value is set. Only a regular file of at most kMaxBytes is
// read; a value the store cannot hold (an integer beyond 32 bits, a float beyond float range, a string) is
// dropped with one log line.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "host/Log.h"
#include "host/Settings.h"

namespace Baizora {

class SettingsFile final : public Settings {
public:
    // Reads the file at once; `log` receives the one line about a damaged or unwritable file.
    SettingsFile(std::filesystem::path file, Log& log);

    // A few dozen keys take a few KiB; anything far larger is not a file this game wrote.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // $BAIZORA_CONFIG_DIR, else $XDG_CONFIG_HOME/baizora, else ~/.config/baizora; then settings.json.
    static std::filesystem::path defaultPath();

    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    bool has(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;

    const std::filesystem::path& path() const { return m_path; }

private:
    using Value = std::variant<int, float>;
    using Values = std::map<std::string, Value, std::less<>>;
    class WriteLock;
    void load();
    // The file's values; nothing when it is missing, unreadable or damaged (logged when `report`).
    std::optional<Values> read(bool report) const;
    void save();

    std::filesystem::path m_path;
    Log& m_log;
    Values m_values;
    std::set<std::string, std::less<>> m_setHere;  // keys this store has set, the ones its writes change
    bool m_reportedWriteFailure = false;
};

}  // namespace Baizora
