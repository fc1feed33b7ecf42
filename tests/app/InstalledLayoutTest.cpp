// The real programs copied into an install prefix find their content in ../share/baizora by
// themselves, and say which folder they looked in when it is not there.
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace Baizora::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code;
    std::string out, err;
};

Outcome run(const TempDir& dir, const fs::path& program, const std::string& args) {
    const std::string cmd = "env -u BAIZORA_CONTENT_DIR BAIZORA_CONFIG_DIR=" + (dir / "cfg").string() + " " +
                            program.string() + " " + args + " >" + (dir / "out").string() + " 2>" +
                            (dir / "err").string();
    const int status = std::system(cmd.c_str());
    return {WEXITSTATUS(status), TempDir::read(dir / "out"), TempDir::read(dir / "err")};
}

TEST(InstalledLayout, ProgramsInAPrefixUseItsShareFolder) {
    TempDir dir;
    fs::create_directories(dir / "usr/bin");
    fs::create_directories(dir / "usr/share");
    fs::copy_file(BAIZORA_SIM_BINARY, dir / "usr/bin/baizora-sim");
    fs::copy_file(BAIZORA_GAME_BINARY, dir / "usr/bin/baizora");
    const auto sim = dir / "usr/bin/baizora-sim", game = dir / "usr/bin/baizora";

    for (const auto& program : {sim, game}) {
        const Outcome r =
            run(dir, program, program == sim ? "games --game 9ball --count 1 --seed 3" : "--seconds 1");
        EXPECT_EQ(r.code, 1) << program;
        EXPECT_EQ(r.err, program.filename().string() + ": no game content in " +
                             (dir / "usr/share/baizora").string() + " (beside " + program.string() +
                             "): the folder does not exist\n");
    }

    fs::copy(BAIZORA_DEFAULT_CONTENT_DIR, dir / "usr/share/baizora", fs::copy_options::recursive);
    const Outcome games = run(dir, sim, "games --game 9ball --count 1 --seed 3");
    EXPECT_EQ(games.code, 0) << games.err;
    EXPECT_NE(games.out.find("\"finished\":true"), std::string::npos) << games.out;
    // The break comes to rest and its title card shows well within 30 s of game time.
    const Outcome play = run(dir, game, "--headless --seconds 30");
    EXPECT_EQ(play.code, 0) << play.err;
    EXPECT_NE(play.out.find(" s  "), std::string::npos) << play.out;
}

}  // namespace
}  // namespace Baizora::test
