// The settings file: round trips, damage, unwritable places and interrupted writes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/SettingsFile.h"
#include "support/TempDir.h"

namespace Baizora::test {
namespace {

TEST(SettingsFile, ValuesSurviveARestartWithTheirTypes) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    const auto file = dir / "nested/baizora/settings.json";  // folders are made on the first write
    {
        SettingsFile s(file, log);
        EXPECT_EQ(s.getInt("GameType", 7), 7);
        s.setInt("GameType", 1);
        s.setFloat("AudioVolume", 1.0f);
        s.setInt("nomAI", -2);
    }
    SettingsFile again(file, log);
    EXPECT_EQ(again.getInt("GameType"), 1);
    EXPECT_FLOAT_EQ(again.getFloat("AudioVolume", 0.5f), 1.0f);  // a whole float stays a float
    EXPECT_EQ(again.getInt("AudioVolume", 9), 9);                // the other type reads as absent
    EXPECT_EQ(again.getInt("nomAI"), -2);
    EXPECT_TRUE(log.lines().empty());
}

TEST(SettingsFile, DamagedFileIsReportedOnceReadAsEmptyAndKeptUntilASet) {
    const std::string damaged[] = {"{\"GameType\": 1, \"Enemy", "", "[1, 2]", "\x01\x02garbage"};
    for (const auto& text : damaged) {
        TempDir dir;
        Log log;
        log.setEcho(false);
        const auto file = dir.write("settings.json", text);
        SettingsFile s(file, log);
        ASSERT_EQ(log.lines().size(), 1u) << text;
        EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos);
        EXPECT_FALSE(s.has("GameType"));
        EXPECT_EQ(s.getInt("GameType", 3), 3);
        EXPECT_EQ(TempDir::read(file), text);  // reading never rewrites it
        s.setInt("Enemy", 2);
        SettingsFile after(file, log);
        EXPECT_EQ(after.getInt("Enemy"), 2);
    }
}

TEST(SettingsFile, UnwritableFolderKeepsValuesInMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    TempDir dir;
    Log log;
    log.setEcho(false);
    ::chmod(dir.path().c_str(), 0500);
    SettingsFile s(dir / "sub/settings.json", log);
    s.setInt("GameType", 1);
    s.setInt("Enemy", 1);
    EXPECT_EQ(s.getInt("GameType"), 1);
    EXPECT_EQ(log.lines().size(), 1u);  // one report, not one per write
}

TEST(SettingsFile, FolderThatIsAFileNeverCrashes) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    dir.write("blocker", "not a folder");
    SettingsFile s(dir / "blocker/settings.json", log);
    s.setFloat("AudioVolume", 0.0f);
    EXPECT_FLOAT_EQ(s.getFloat("AudioVolume", 1.0f), 0.0f);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SettingsFile, WriteInterruptedBeforeTheRenameLeavesThePreviousFileWhole) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    const auto file = dir / "settings.json";
    {
        SettingsFile s(file, log);
        s.setInt("GameType", 1);
    }
    const std::string before = TempDir::read(file);
    // What a crash between writing the temporary file and renaming it leaves behind.
    dir.write("settings.json.tmp", "{\"GameType\": 0, \"Ene");
    SettingsFile s(file, log);
    EXPECT_EQ(s.getInt("GameType"), 1);
    EXPECT_EQ(TempDir::read(file), before);
    EXPECT_TRUE(log.lines().empty());
    s.setInt("GameType", 0);  // the next write replaces the leftover
    EXPECT_EQ(SettingsFile(file, log).getInt("GameType", 5), 0);
}

}  // namespace
}  // namespace Baizora::test
