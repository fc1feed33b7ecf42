// The render components are data read from scene files; their asset fields resolve while the file
// loads, and a name with nothing behind it fails the load.
#include <gtest/gtest.h>

#include "host/Light.h"
#include "host/MeshRenderer.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

// A 1 x 1 PNG, white.
constexpr unsigned char kPixel[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                                    0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                                    0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
                                    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xff, 0xff, 0xff,
                                    0x7f, 0x00, 0x09, 0xfb, 0x03, 0xfd, 0x05, 0x43, 0x45, 0xca, 0x00, 0x00,
                                    0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(RenderComponents, LoadFromASceneWithTheirAssets) {
    TestEngine t;
    // The length is passed because the image contains zero bytes; a string built from the pointer
    // alone would end at the first one. The scene names this file GUI/Dot, its path under
    // content/textures without the extension.
    t.dir.write("content/textures/GUI/Dot.png",
                std::string(reinterpret_cast<const char*>(kPixel), sizeof kPixel));
    // Each object sets only some fields of its component. Sun leaves out lightType, so the check
    // on it below shows that a light is directional unless the file says otherwise.
    t.dir.write("content/scenes/1.json", R"({"objects": [
        {"name": "Score", "components": [{"type": "ScreenText", "text": "8 left", "position": [640, 700],
                                          "pixelHeight": 32, "color": [1, 1, 0, 1], "alignment": "centre"}]},
        {"name": "Table", "components": [{"type": "MeshRenderer", "mesh": "Table", "material": "Baize",
                                          "castShadows": false, "isStatic": true}]},
        {"name": "Lamp", "components": [{"type": "Light", "lightType": "spot", "spotAngle": 45}]},
        {"name": "Sun", "components": [{"type": "Light", "intensity": 0.7, "range": 40}]},
        {"name": "Icon", "components": [{"type": "ScreenTexture", "texture": "GUI/Dot"}]}]})");
    auto err = t->loadSceneNow(1);
    // The message is evaluated only if the assertion fails, so err is not dereferenced after a
    // load that worked.
    ASSERT_FALSE(err) << err->message();

    // The reference stays good after the handles returned by find and getComponent are gone: they
    // do not own the component, and nothing in this test destroys its object.
    const ScreenText& text = *t->find("Score")->getComponent<ScreenText>();
    EXPECT_EQ(text.text, "8 left");
    EXPECT_EQ(text.position, glm::vec2(640, 700));
    EXPECT_EQ(text.pixelHeight, 32.0f);
    EXPECT_EQ(text.alignment, ScreenText::Alignment::CENTRE);

    const MeshRenderer& mesh = *t->find("Table")->getComponent<MeshRenderer>();
    // Mesh and material are compared by the name they were asked for; no renderer data is looked
    // at.
    EXPECT_EQ(mesh.mesh.name, "Table");
    EXPECT_EQ(mesh.material.name, "Baize");
    EXPECT_FALSE(mesh.castShadows);
    EXPECT_TRUE(mesh.isStatic);

    EXPECT_EQ(t->find("Lamp")->getComponent<Light>()->type, Light::Type::SPOT);
    EXPECT_FLOAT_EQ(t->find("Lamp")->getComponent<Light>()->spotAngle, 45.0f);
    EXPECT_EQ(t->find("Sun")->getComponent<Light>()->type, Light::Type::DIRECTIONAL);
    EXPECT_FLOAT_EQ(t->find("Sun")->getComponent<Light>()->range, 40.0f);

    const ScreenTexture& icon = *t->find("Icon")->getComponent<ScreenTexture>();
    // Has to stop the test on failure, since the next line dereferences the texture.
    ASSERT_TRUE(icon.texture);
    // The width comes from the image itself, so this shows the file was read and decoded, not just
    // found by name.
    EXPECT_EQ(icon.texture->width, 1);
}

// The JSON of one component, and the whole message its load must end with.
struct Case {
    const char* component;
    const char* message;
};

TEST(RenderComponents, AMissingAssetIsAContentError) {
    // Three kinds of fault: a name with nothing behind it, a value of the wrong JSON type, and a
    // word outside a fixed list. Each message gives the file, the object, the component with its
    // field, then the reason.
    const Case cases[] = {
        {R"({"type": "ScreenTexture", "texture": "GUI/x"})",
         R"(scenes/1.json: B: ScreenTexture.texture: no texture "GUI/x" in content/textures)"},
        {R"({"type": "ScreenTexture", "texture": 3})",
         "scenes/1.json: B: ScreenTexture.texture: expected the name of a texture, found a number"},
        {R"({"type": "MeshRenderer", "mesh": "Cue"})",
         R"(scenes/1.json: B: MeshRenderer.mesh: no mesh "Cue" known to the renderer)"},
        {R"({"type": "MeshRenderer", "material": "Chrome"})",
         R"(scenes/1.json: B: MeshRenderer.material: no material "Chrome" known to the renderer)"},
        {R"({"type": "ScreenText", "alignment": "middle"})",
         R"(scenes/1.json: B: ScreenText.alignment: "middle" is not one of left, centre, right)"},
        {R"({"type": "Light", "lightType": "lamp"})",
         R"(scenes/1.json: B: Light.lightType: "lamp" is not one of directional, point, spot)"},
    };
    for (const Case& c : cases) {
        // A new engine and folder for each row, so nothing from one failed load can affect the
        // next.
        TestEngine t;
        // Both lists must be set before the load, because names are checked while the scene is
        // read. Holding one name each, they make Cue and Chrome unknown. Textures need no list:
        // GUI/x is missing because no such file was written.
        t->assets().setKnownMeshes({"Table"});
        t->assets().setKnownMaterials({"Baize"});
        // The component is wrapped in an object named B, which is where the B in each expected
        // message comes from.
        t.dir.write("content/scenes/1.json",
                    std::string(R"({"objects": [{"name": "B", "components": [)") + c.component + "]}]}");
        auto err = t->loadSceneNow(1);
        ASSERT_TRUE(err) << c.component;
        EXPECT_EQ(err->message(), c.message);
        // B itself is well formed, yet it must not stay in the scene once its component has
        // failed.
        EXPECT_TRUE(t->store().objects().empty());
    }
}

}  // namespace
}  // namespace Baizora::test
