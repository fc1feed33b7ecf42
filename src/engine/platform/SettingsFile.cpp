#include "engine/platform/SettingsFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace Baizora {

namespace fs = std::filesystem;

fs::path SettingsFile::defaultPath() {
    if (const char* dir = std::getenv("BAIZORA_CONFIG_DIR"); dir && *dir)
        return fs::path(dir) / "settings.json";
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return fs::path(xdg) / "baizora" / "settings.json";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".config" / "baizora" / "settings.json";
}

SettingsFile::SettingsFile(fs::path file, Log& log) : m_path(std::move(file)), m_log(log) {
    load();
}

void SettingsFile::load() {
    std::error_code ec;
    if (!fs::exists(m_path, ec)) return;
    std::ifstream in(m_path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in) {
        m_log.debug("settings: cannot read " + m_path.string() + "; using defaults");
        return;
    }
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        m_log.debug("settings: " + m_path.string() + " is damaged; using defaults until a value is set");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer() && value.get<long long>() >= INT32_MIN &&
            value.get<long long>() <= INT32_MAX)
            m_values[key] = value.get<int>();
        else if (value.is_number_float())
            m_values[key] = value.get<float>();
        // Anything else is not ours; it is dropped at the next write.
    }
}

int SettingsFile::getInt(std::string_view key, int fallback) const {
    auto it = m_values.find(key);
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
    save();
}

void SettingsFile::setFloat(std::string_view key, float value) {
    m_values.insert_or_assign(std::string(key), Value(value));
    save();
}

void SettingsFile::save() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : m_values) {
        if (std::holds_alternative<int>(value))
            doc[key] = std::get<int>(value);
        else
            doc[key] = std::get<float>(value);
    }
    // A float that happens to be whole must stay a float: dump() writes 1.0 for it, not 1.
    const std::string text = doc.dump(2) + "\n";

    auto fail = [&](const std::string& why) {
        if (!m_reportedWriteFailure)
            m_log.debug("settings: cannot write " + m_path.string() + ": " + why + "; values kept in memory");
        m_reportedWriteFailure = true;
    };
    std::error_code ec;
    fs::create_directories(m_path.parent_path(), ec);
    const fs::path tmp = m_path.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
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
    if (std::rename(tmp.c_str(), m_path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(why);
    }
    m_reportedWriteFailure = false;
}

}  // namespace Baizora
