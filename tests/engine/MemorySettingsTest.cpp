// The settings store of runs that keep nothing: read as the file store reads, and written nowhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "support/TempDir.h"

namespace Baizora::test {
namespace {

TEST(MemorySettings, StartsEmptyKeepsTypesAndWritesNoFile) {
    TempDir dir;
    EngineConfig config;
    config.contentDir = dir / "content";
    config.settingsFile = dir / "settings.json";  // not used: nothing may reach it
    config.settingsInMemory = true;
    config.logToStderr = false;
    Engine engine(config, {});
    Settings& s = engine.settings();
    EXPECT_FALSE(s.has("GameType"));
    EXPECT_EQ(s.getInt("GameType", 7), 7);
    s.setInt("GameType", 1);
    s.setFloat("AudioVolume", 1.0f);
    EXPECT_EQ(s.getInt("GameType"), 1);
    EXPECT_FLOAT_EQ(s.getFloat("AudioVolume", 0.5f), 1.0f);
    EXPECT_EQ(s.getInt("AudioVolume", 9), 9);  // the other type reads as absent
    s.setFloat("GameType", 2.5f);              // a key takes the type it was last set with
    EXPECT_EQ(s.getInt("GameType", 3), 3);
    EXPECT_FLOAT_EQ(s.getFloat("GameType"), 2.5f);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
    EXPECT_TRUE(engine.log().lines().empty());
}

}  // namespace
}  // namespace Baizora::test
