// The settings file: round trips, damage, unwritable places and interrupted writes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "engine/platform/SettingsFile.h"
#include "support/TempDir.h"

namespace Baizora::test {
namespace {

// Opens settings stores on files in temporary folders and checks what they return, what they log
// and what is left on disk. A store reads its file when constructed and writes with each set, so
// the tests open a second store on the same path to see what really reached the disk. Log lines
// are counted to show that a problem is reported once, and echo is switched off to keep the
// expected reports out of the test output.
TEST(SettingsFile, ValuesSurviveARestartWithTheirTypes) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    const auto file = dir / "nested/baizora/settings.json";  // folders are made on the first write
    {
        // The inner scope ends this store before the next one opens, as a restart of the game
        // would.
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
    // In turn: JSON cut off in the middle of a key, a file with nothing in it, valid JSON whose
    // top level is an array and not an object, and bytes that are not JSON at all.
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
        // The first set replaces the damaged text with a readable file, which the second store
        // then proves by loading it.
        s.setInt("Enemy", 2);
        SettingsFile after(file, log);
        EXPECT_EQ(after.getInt("Enemy"), 2);
    }
}

TEST(SettingsFile, OnlyASmallRegularFileIsReadAndTheRestIsReportedOnce) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture and get the path as
        // their argument.
        void (*make)(const std::filesystem::path& file);
        const char* logged;
    };
    const Case cases[] = {
        {"a FIFO, which must not block the reader",
         [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "not a regular file"},
        {"a link to an endless device",
         [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "not a regular file"},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
         "is a folder"},
        {"a file past the size limit",
         [](const std::filesystem::path& f) {
             // Padding with spaces keeps this valid JSON, so size is the sole ground for refusing
             // it: if it were read, GameType would be found and the last check would fail.
             std::ofstream(f) << "{\"GameType\": 1" << std::string(SettingsFile::kMaxBytes, ' ') << "}";
         },
         "is larger than 64 KiB"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Log log;
        log.setEcho(false);
        const auto file = dir / "settings.json";
        c.make(file);
        // The constructor does the reading, so with the FIFO, which has no writer, a blocking open
        // would hang the test here.
        SettingsFile s(file, log);
        ASSERT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_NE(log.lines()[0].find(c.logged), std::string::npos) << log.lines()[0];
        EXPECT_FALSE(s.has("GameType")) << c.what;
    }
}

TEST(SettingsFile, ValuesTheStoreCannotHoldAreDroppedWithOneLineAndNeverWrapped) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    // Four values do not fit: 1e39 is beyond the largest float, about 3.4e38; 18446744073709551615
    // is 2^64 - 1 and would wrap to -1; -2147483649 is one below the smallest int; and "text" is
    // no number. The largest and smallest int themselves must pass.
    const auto file = dir.write("settings.json", R"({"big": 1e39, "wrap": 18446744073709551615,
        "below": -2147483649, "name": "text", "top": 2147483647, "bottom": -2147483648,
        "tiny": 1e-39, "half": 0.5})");
    SettingsFile s(file, log);
    ASSERT_EQ(log.lines().size(), 1u);
    // The line names the first dropped key in sorted order, "below", although "big" comes earlier
    // in the file, and counts the other three.
    EXPECT_NE(log.lines()[0].find("dropped \"below\" and 3 more"), std::string::npos) << log.lines()[0];
    for (const char* gone : {"big", "wrap", "below", "name"}) EXPECT_FALSE(s.has(gone)) << gone;
    EXPECT_EQ(s.getInt("top"), 2147483647);
    EXPECT_EQ(s.getInt("bottom"), -2147483648);
    EXPECT_FLOAT_EQ(s.getFloat("half"), 0.5f);
    EXPECT_TRUE(s.has("tiny"));  // rounds toward zero, within float range

    s.setFloat("volume", std::numeric_limits<float>::infinity());  // JSON cannot hold it: refused
    EXPECT_FALSE(s.has("volume"));
    // Forces a write, so the store opened next shows that the values loaded earlier survive being
    // written out again.
    s.setInt("GameType", 2);
    SettingsFile again(file, log);
    EXPECT_EQ(again.getInt("top"), 2147483647);
    EXPECT_FLOAT_EQ(again.getFloat("half"), 0.5f);
    EXPECT_EQ(again.getInt("GameType"), 2);
    EXPECT_EQ(TempDir::read(file).find("null"), std::string::npos);
}

TEST(SettingsFile, UnwritableFolderKeepsValuesInMemory) {
    // Permission bits do not hold root back, so the folder would stay writable and the expected
    // report would not come.
    if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    TempDir dir;
    Log log;
    log.setEcho(false);
    ::chmod(dir.path().c_str(), 0500);
    // Mode 0500 lets the owner list and enter the folder but not add to it, so "sub" cannot be
    // created.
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
    // A path cannot go through a regular file, so neither reading nor creating the folder can
    // succeed. This holds for root too, so nothing is skipped here.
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
    dir.write("settings.json.Xq3vT9", "{\"GameType\": 0, \"Ene");
    SettingsFile s(file, log);
    EXPECT_EQ(s.getInt("GameType"), 1);
    EXPECT_EQ(TempDir::read(file), before);
    EXPECT_TRUE(log.lines().empty());
    s.setInt("GameType", 0);  // the next write goes ahead beside the leftover
    // A fresh store reads the file again, and the default of 5 tells a stored 0 from a missing
    // key.
    EXPECT_EQ(SettingsFile(file, log).getInt("GameType", 5), 0);
}

// Two instances of the game on one settings file: each write changes only the keys its own store
// set, so neither loses the other's, one after the other or both at once.
TEST(SettingsFile, TwoWritersKeepEachOthersValues) {
    TempDir dir;
    Log log;
    log.setEcho(false);
    const auto file = dir.write("settings.json", R"({"Enemy": 1})");
    {
        // Both stores load Enemy as 1 before either writes. Had a write put out the store's whole
        // copy, the later one would undo what the other had set in between.
        SettingsFile a(file, log), b(file, log);
        a.setInt("GameType", 1);
        b.setFloat("AudioVolume", 0.0f);
        a.setInt("nomHumans", 2);
        b.setInt("Enemy", 2);
        EXPECT_EQ(b.getInt("GameType", -1), 1);  // what the other wrote is read back with each write
        SettingsFile after(file, log);
        EXPECT_EQ(after.getInt("Enemy", -1), 2);
        EXPECT_EQ(after.getInt("GameType", -1), 1);
        EXPECT_EQ(after.getInt("nomHumans", -1), 2);
        EXPECT_FLOAT_EQ(after.getFloat("AudioVolume", -1.0f), 0.0f);
    }
    const int kWrites = 100;
    auto writer = [&](const std::string& prefix) {
        SettingsFile s(file, log);
        // Ten keys are each written ten times. The final round runs i from 90 to 99, so key k must
        // end as 90 + k: "first7" ends as 97.
        for (int i = 0; i < kWrites; ++i) s.setInt(prefix + std::to_string(i % 10), i);
    };
    std::thread first(writer, "first"), second(writer, "second");
    // Both threads use the file path and log by reference and must be finished before the results
    // are read.
    first.join();
    second.join();
    SettingsFile after(file, log);
    for (const char* prefix : {"first", "second"})
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(after.getInt(prefix + std::to_string(k), -1), kWrites - 10 + k) << prefix << k;
    // Neither thread set this key, so it must come through all 200 writes unchanged.
    EXPECT_EQ(after.getInt("Enemy", -1), 2);
    EXPECT_TRUE(log.lines().empty());
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))  // no temporary file left
        EXPECT_TRUE(entry.path().filename() == "settings.json" ||
                    entry.path().filename() == "settings.json.lock")
            << entry.path();
}

}  // namespace
}  // namespace Baizora::test
