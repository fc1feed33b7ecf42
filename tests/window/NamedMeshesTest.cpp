// The game's meshes and materials come from its render catalogue: a broken catalogue stops the game
// with one line naming file, entry and field, and a shadow the renderer cannot draw is reported once.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "host/MeshRenderer.h"
#include "window/WindowRig.h"

namespace Baizora::test {
namespace {

TEST(NamedMeshes, AShadowAskedOfTheCueIsReportedOnceByNameAndNotDrawn) {
    WindowRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.untilPersonAims());
    rig.frames(2);
    const int ballShadows = rig.renderer->lastFrame().shadowsDrawn;
    EXPECT_EQ(ballShadows, 16);
    Ref<MeshRenderer> cue;
    for (const Ref<MeshRenderer>& mesh : rig.engine->findAll<MeshRenderer>())
        if (mesh->mesh.name == "cue") cue = mesh;
    ASSERT_TRUE(cue);
    ASSERT_TRUE(cue->enabled());
    cue->castShadows = true;
    rig.frames(5);
    ASSERT_EQ(rig.problems.size(), 1u);
    EXPECT_EQ(rig.problems.front(),
              "mesh \"cue\": casts no shadow in the render catalogue (only spheres can); set castShadows to "
              "false on its MeshRenderer");
    EXPECT_EQ(rig.renderer->lastFrame().shadowsDrawn, ballShadows);
}

TEST(NamedMeshes, ABrokenOrMissingCatalogueStopsTheGameWithItsMessage) {
    struct Case {
        const char* catalogue;  // null: no file
        const char* message;    // with no file, the folder's name follows
    };
    const Case cases[] = {
        {R"({"meshes": {"sphere": {"shape": "sphere", "radius": 0}}, "materials": {}})",
         "baizora: render/assets.json: meshes/sphere: radius: 0 is out of range (above 0)"},
        {nullptr, "baizora: render/assets.json: -: -: cannot open the file (in "},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("content/scenes/0.json", R"({"objects": []})");
        std::string message = c.message;
        if (c.catalogue)
            dir.write("content/render/assets.json", c.catalogue);
        else
            message += (dir / "content").string() + ")";
        // Under the sanitizers, Mesa's driver state is reported as leaked from JIT code no suppression
        // can name (as for the render tests); leak checks are off for this run only.
        const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 BAIZORA_CONFIG_DIR=" + (dir / "cfg").string() +
                                " BAIZORA_CONTENT_DIR=" + (dir / "content").string() + " " +
                                BAIZORA_GAME_BINARY + " --seconds 1 >/dev/null 2>" +
                                (dir / "err.txt").string();
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.message;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.message;
        EXPECT_EQ(TempDir::read(dir / "err.txt"), message + "\n");
    }
}

}  // namespace
}  // namespace Baizora::test
