/*
 * Keeps int and float settings in memory and copies them to a JSON file. The constructor reads the
 * file once and the getters answer from memory alone, so another instance's changes are seen here
 * only after a set call. Each accepted set call records its key as set here and then runs save(),
 * which reads the file back under a lock, merges it into memory and replaces the file by a rename.
 * A failed read or write is logged rather than returned to the caller.
 */
#include "engine/platform/SettingsFile.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Excerpt.h"
#include "engine/platform/SmallFile.h"

namespace Baizora {

namespace fs = std::filesystem;

namespace {

// The store holds ints and floats only; any other value is dropped rather than wrapped or rounded
// to infinity, which the next write would lose anyway.
std::optional<std::variant<int, float>> storable(const nlohmann::json& v) {
    // The parser marks non-negative integers as unsigned, and is_number_integer() is true for
    // those too, so this test has to come first: 18446744073709551615 read as a signed 64-bit
    // number would become -1 and pass the range check below.
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int>(v.get<std::uint64_t>());
    }
    if (v.is_number_integer()) {
        const std::int64_t n = v.get<std::int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Checked while still a double: 1e39 is finite here but beyond the largest float, about
        // 3.4e38.
        if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    return std::nullopt;
}

}  // namespace

fs::path SettingsFile::defaultPath() {
    // A variable that is set but empty counts as unset, here and for the two below.
    if (const char* dir = std::getenv("BAIZORA_CONFIG_DIR"); dir && *dir)
        return fs::path(dir) / "settings.json";
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return fs::path(xdg) / "baizora" / "settings.json";
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory: ./.config/baizora/settings.json.
    return fs::path(home && *home ? home : ".") / ".config" / "baizora" / "settings.json";
}

SettingsFile::SettingsFile(fs::path file, Log& log) : m_path(std::move(file)), m_log(log) {
    load();
}

void SettingsFile::load() {
    // When nothing could be read, m_values stays empty and the getters return their fallbacks.
    if (auto values = read(true)) m_values = std::move(*values);
}

std::optional<SettingsFile::Values> SettingsFile::read(bool report) const {
    auto file = readSmallFile(m_path, kMaxBytes);
    if (auto* err = std::get_if<SmallFileError>(&file)) {
        // A missing file is the normal state before the first set call, so it is not logged.
        if (report && !err->missing)
            m_log.debug("settings: " + m_path.string() + " " + err->what +
                        "; using defaults until a value is set");
        return std::nullopt;
    }
    // The last argument turns exceptions off; bad syntax comes back as a discarded value. Valid
    // JSON that is not an object, such as [1, 2], is treated as damaged too.
    auto doc = nlohmann::json::parse(std::get<std::string>(file), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (report)
            m_log.debug("settings: " + m_path.string() + " is damaged; using defaults until a value is set");
        return std::nullopt;
    }
    Values values;
    std::vector<std::string> dropped;
    for (auto& [key, value] : doc.items()) {
        if (auto v = storable(value))
            values[key] = *v;
        else
            dropped.push_back(key);
    }
    // One line however many keys were dropped: with three, it names the first and adds "and 2
    // more".
    if (report && !dropped.empty()) {
        std::string line = "settings: " + m_path.string() + ": dropped \"" + excerpt(dropped.front()) + "\"";
        if (dropped.size() > 1) line += " and " + std::to_string(dropped.size() - 1) + " more";
        m_log.debug(line + ", not a whole number of 32 bits nor a float in range");
    }
    return values;
}

int SettingsFile::getInt(std::string_view key, int fallback) const {
    auto it = m_values.find(key);
    // The stored type has to match, nothing is converted: a 1 in the file is an int, so getFloat()
    // returns its fallback for it, and getInt() does the same for 1.0.
    if (it == m_values.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}

float SettingsFile::getFloat(std::string_view key, float fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<float>(it->second)) return fallback;
    return std::get<float>(it->second);
}

bool SettingsFile::has(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

void SettingsFile::setInt(std::string_view key, int value) {
    m_values.insert_or_assign(std::string(key), Value(value));
    // Must come before save(): the merge there takes the file's value for a key not in this set,
    // which would overwrite the new value with the old one.
    m_setHere.insert(std::string(key));
    save();
}

void SettingsFile::setFloat(std::string_view key, float value) {
    // A refused value leaves the key's earlier value, m_setHere and the file as they were.
    if (!std::isfinite(value)) {
        // JSON has no infinity: written out it would come back as nothing.
        m_log.debug("settings: \"" + excerpt(key) + "\" not stored: " + std::to_string(value) +
                    " is not finite");
        return;
    }
    m_values.insert_or_assign(std::string(key), Value(value));
    m_setHere.insert(std::string(key));
    save();
}

// Held while a write reads the file back and replaces it, so that two instances of the game take
// turns; without a lock (a folder that cannot hold one) the write goes ahead all the same.
class SettingsFile::WriteLock {
public:
    explicit WriteLock(const fs::path& settings) {
        // The lock sits on a file beside the settings, because the rename in save() puts a new
        // file under the settings' name, and a lock on the old one would not hold back an instance
        // that opens the new one.
        const std::string name = settings.string() + ".lock";
        m_fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // Waits until the other holder closes its descriptor; a signal that interrupts the wait
        // only restarts it.
        if (m_fd >= 0)
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~WriteLock() {
        if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    int m_fd = -1;
};

void SettingsFile::save() {
    std::error_code ec;
    // The error code is not looked at: if the folder is still absent, creating the temporary file
    // below fails and reports it.
    fs::create_directories(m_path.parent_path(), ec);
    WriteLock lock(m_path);
    // Another instance may have written since: its values stay, only the keys set here change.
    if (auto onDisk = read(false))
        for (auto& [key, value] : *onDisk)
            if (!m_setHere.count(key)) m_values.insert_or_assign(key, value);
    // When the read back gives nothing, the values in memory alone make up the new file. The merge
    // adds and overwrites but does not erase, so a key gone from the file but still in memory is
    // written out again.
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : m_values) {
        if (std::holds_alternative<int>(value))
            doc[key] = std::get<int>(value);
        else
            doc[key] = std::get<float>(value);
    }
    // A float that happens to be whole must stay a float: dump() writes 1.0 for it, not 1.
    const std::string text = doc.dump(2) + "\n";

    // Logs only the first of a run of failures; a successful write clears the flag, so a later
    // failure is logged again.
    auto fail = [&](const std::string& why) {
        if (!m_reportedWriteFailure)
            m_log.debug("settings: cannot write " + m_path.string() + ": " + why + "; values kept in memory");
        m_reportedWriteFailure = true;
    };
    // A name of this write's own: two writers never share a temporary file.
    std::string tmpName = m_path.string() + ".XXXXXX";
    // Fills in the X characters of tmpName in place, so the name is usable only after this call.
    // The file lies in the settings' own folder, which keeps the rename within one file system.
    const int fd = ::mkostemp(tmpName.data(), O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    const fs::path tmp = tmpName;
    ::fchmod(fd, 0644);
    std::size_t written = 0;
    // write() may take fewer bytes than asked, so each pass goes on from where the last one
    // stopped.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Copied first, since close() and unlink() may change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(why);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail(std::strerror(errno));
    }
    // The rename swaps the file in one step: a reader finds either the old content or the new, not
    // a half-written file.
    if (std::rename(tmp.c_str(), m_path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(why);
    }
    m_reportedWriteFailure = false;
}

}  // namespace Baizora
