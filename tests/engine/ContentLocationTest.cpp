// Where the programs find their content: the build tree, an install prefix, BAIZORA_CONTENT_DIR, and
// a message naming the folder when what is there is not the game's content.
#include <gtest/gtest.h>

#include "engine/platform/ContentLocation.h"
#include "support/TempDir.h"

namespace Baizora::test {
namespace {

namespace fs = std::filesystem;

// Builds throwaway folder trees with TempDir and checks what findContentDir makes of them. Each
// table row fills a ContentSearch with the program's path, the build's bin folder, the source
// content folder and an optional override. The result is a variant: a path when content was found,
// a string saying what is wrong when it was not. The first test walks the layouts that succeed,
// the second the exact texts of the failures.
TEST(ContentLocation, FindsTheFolderForEachLayout) {
    TempDir dir;
    // Each candidate folder gets a scenes/0.json, because a folder without that file is refused,
    // as the next test shows.
    dir.write("source/content/scenes/0.json", "{}");
    dir.write("prefix/share/baizora/scenes/0.json", "{}");
    dir.write("own/scenes/0.json", "{}");
    fs::create_directories(dir / "build/bin");
    // Gives the build folder a second spelling. The row that passes bin-link finds source/content
    // only if the two paths are recognised as one folder; comparing their text would fail.
    fs::create_directory_symlink(dir / "build/bin", dir / "bin-link");
    struct Case {
        const char* name;
        std::string executable, buildBin, overrideDir;
        fs::path expected;
    };
    const Case cases[] = {
        {"build tree", "build/bin/baizora", "build/bin", "", dir / "source/content"},
        {"build tree by another name", "build/bin/baizora", "bin-link", "", dir / "source/content"},
        {"install prefix", "prefix/bin/baizora", "build/bin", "", dir / "prefix/share/baizora"},
        {"override over the build tree", "build/bin/baizora", "build/bin", "own", dir / "own"},
        {"override over a prefix", "prefix/bin/baizora", "build/bin", "own", dir / "own"},
    };
    for (const auto& c : cases) {
        // An empty override has to stay empty: joined to dir it would name the temporary folder
        // itself and count as an override.
        ContentSearch search{dir / c.executable, dir / c.buildBin, dir / "source/content",
                             c.overrideDir.empty() ? "" : (dir / c.overrideDir).string()};
        auto found = findContentDir(search);
        // The string is read only when the assertion fails, which is when the variant holds one.
        ASSERT_TRUE(std::holds_alternative<fs::path>(found))
            << c.name << ": " << std::get<std::string>(found);
        EXPECT_EQ(std::get<fs::path>(found), c.expected) << c.name;
    }
}

TEST(ContentLocation, NamesTheFolderThatIsMissingOrIncomplete) {
    TempDir dir;
    // Two different failures: bare has a program but no share folder, while half has the folder
    // and a template in it but no scenes/0.json.
    dir.write("bare/bin/baizora", "");
    dir.write("half/share/baizora/templates/8Ball.json", "{}");
    dir.write("own/templates/8Ball.json", "{}");
    struct Case {
        const char* name;
        std::string executable, overrideDir;
        std::string message;
    };
    const Case cases[] = {
        {"no share folder", "bare/bin/baizora", "",
         "no game content in " + (dir / "bare/share/baizora").string() + " (beside " +
             (dir / "bare/bin/baizora").string() + "): the folder does not exist"},
        {"no menu scene", "half/bin/baizora", "",
         "no game content in " + (dir / "half/share/baizora").string() + " (beside " +
             (dir / "half/bin/baizora").string() + "): scenes/0.json is missing"},
        {"override with no menu scene", "half/bin/baizora", "own",
         "no game content in " + (dir / "own").string() +
             " (named by BAIZORA_CONTENT_DIR): scenes/0.json is missing"},
        {"override that is not there", "half/bin/baizora", "gone",
         "no game content in " + (dir / "gone").string() +
             " (named by BAIZORA_CONTENT_DIR): the folder does not exist"},
    };
    for (const auto& c : cases) {
        ContentSearch search{dir / c.executable, dir / "build/bin", dir / "source/content",
                             c.overrideDir.empty() ? "" : (dir / c.overrideDir).string()};
        auto found = findContentDir(search);
        ASSERT_TRUE(std::holds_alternative<std::string>(found)) << c.name;
        EXPECT_EQ(std::get<std::string>(found), c.message) << c.name;
    }
    // With every field empty there is no folder to name, so only the hint is checked. std::get
    // throws if a path comes back instead.
    EXPECT_NE(std::get<std::string>(findContentDir({})).find("BAIZORA_CONTENT_DIR"), std::string::npos)
        << "a program that cannot find itself says how to name the folder";
}

}  // namespace
}  // namespace Baizora::test
