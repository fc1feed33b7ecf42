// libFuzzer target: arbitrary bytes as the settings file. Reading never fails, and whatever was read
// survives the next write unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/SettingsFile.h"
#include "support/TempDir.h"

namespace {

// Each input is written to settings.json and loaded by one SettingsFile; setting an extra key
// through it must put the file on disk again, because a second SettingsFile then reads that path
// and has to agree with the first. The folder is made once and reused, so each run overwrites the
// file of the run before.
Baizora::test::TempDir* folder = nullptr;

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = new Baizora::test::TempDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = folder->write("settings.json", std::string(reinterpret_cast<const char*>(data), size));
    Baizora::Log log;
    log.setEcho(false);
    Baizora::SettingsFile first(file, log);
    check(log.lines().size() <= 1);

    // With exceptions off, malformed input gives a discarded value, for which is_object() is
    // false, so the comparison is skipped.
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    const std::string written = "FuzzWritten";
    first.setInt(written, 1);
    Baizora::SettingsFile second(file, log);
    check(second.getInt(written) == 1);
    if (doc.is_object())
        for (auto& [key, value] : doc.items()) {
            if (key == written) continue;
            check(first.has(key) == second.has(key));
            check(first.getInt(key, -7) == second.getInt(key, -7));
            const float a = first.getFloat(key, -7.0f), b = second.getFloat(key, -7.0f);
            check(a == b);
        }
    return 0;
}
