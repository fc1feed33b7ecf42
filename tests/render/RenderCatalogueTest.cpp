// The render catalogue: named meshes and materials read from content, refused with the file, the
// entry and the field when broken, and drawn by whatever names and count of balls it lists.
#include <string>

#include <gtest/gtest.h>

#include "engine/pool/RenderAssets.h"
#include "engine/pool/RenderCatalogueFile.h"
#include "render/RenderRig.h"
#include "support/TempDir.h"

namespace Baizora::test {
namespace {

// A bare entry without outer braces, so that it can be put into the meshes object alone or
// followed by a comma and more entries.
constexpr const char* kSphere = R"("sphere": {"shape": "sphere", "radius": 0.5, "castsShadow": true})";

// A catalogue of the given mesh and material entries, written where the reader looks for it.
std::string catalogue(const std::string& meshes, const std::string& materials) {
    // Both arguments are entries separated by commas, and an empty string gives an empty object.
    // The text is not checked here, so a test can pass in broken entries.
    return R"({"meshes": {)" + meshes + R"(}, "materials": {)" + materials + "}}";
}

TEST(RenderCatalogue, EachBrokenFileOrEntryNamesFileEntryFieldAndProblem) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Each message reads file, entry, field, problem, with a dash where there is no entry or field
    // to name. The third case has two faults, an unknown part and materials of the wrong type, and
    // fixes the order: the unknown part is reported first.
    const Case cases[] = {
        {"{\"meshes\": {",
         "render/assets.json: -: -: broken JSON: [json.exception.parse_error.101] parse error at "
         "line 1, column 13: syntax error while parsing object key - unexpected end of input; "
         "expected string literal"},
        {R"({"meshes": {}})", "render/assets.json: -: materials: missing"},
        {R"({"meshes": {}, "materials": [], "lights": {}})",
         "render/assets.json: -: lights: no such part of the render catalogue (meshes, materials)"},
        {R"({"meshes": {}, "materials": []})",
         "render/assets.json: -: materials: expected an object of entries by name, found an array"},
        {catalogue(R"("": {"shape": "sphere"})", ""),
         "render/assets.json: meshes: -: an entry with an empty name: an empty name means no mesh or "
         "material"},
        {catalogue(R"("ball": {"radius": 0.5})", ""),
         "render/assets.json: meshes/ball: shape: every mesh needs a shape: sphere or cue"},
        {catalogue(R"("ball": {"shape": "cube"})", ""),
         R"(render/assets.json: meshes/ball: shape: "cube" is not one of sphere, cue)"},
        {catalogue(R"("ball": {"shape": "sphere", "radius": -0.5})", ""),
         "render/assets.json: meshes/ball: radius: -0.5 is out of range (above 0)"},
        {catalogue(R"("ball": {"shape": "sphere", "segments": 12.5})", ""),
         "render/assets.json: meshes/ball: segments: expected a whole number, found a number with a "
         "fraction"},
        {catalogue(R"("ball": {"shape": "sphere", "rings": 100000})", ""),
         "render/assets.json: meshes/ball: rings: 100000 is out of range (2 to 128)"},
        {catalogue(R"("ball": {"shape": "sphere", "size": 1})", ""),
         "render/assets.json: meshes/ball: size: no such field of a sphere mesh"},
        {catalogue(R"("cue": {"shape": "cue", "length": 25.6, "castsShadow": true})", ""),
         "render/assets.json: meshes/cue: castsShadow: the renderer draws shadows of spheres only, not of a "
         "cue "
         "mesh"},
        {catalogue(kSphere, R"("felt": {"colour": [0.1, 0.5, 0.2]})"),
         "render/assets.json: materials/felt: colour: expected an array of 4 numbers, found 3 numbers"},
        {catalogue(kSphere, R"("felt": {"texture": 3})"),
         "render/assets.json: materials/felt: texture: expected a string, found a number"},
        {catalogue(kSphere, R"("felt": {"shine": 3})"),
         "render/assets.json: materials/felt: shine: no such field of a material"},
        {catalogue(kSphere, R"("felt": "green")"),
         "render/assets.json: materials/felt: -: expected an object, found a string"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so the catalogue of the case before cannot be read by
        // mistake.
        TempDir dir;
        dir.write(pool::kRenderCatalogueFile, c.text);
        const auto read = pool::readRenderCatalogue(dir.path());
        // Null when the catalogue was accepted, so the assertion has to stop the test before the
        // message is read.
        const auto* error = std::get_if<ContentError>(&read);
        ASSERT_TRUE(error) << c.message;
        // The full text is compared, since the message is what a person editing the content has to
        // go by.
        EXPECT_EQ(error->message(), c.message);
    }
}

TEST(RenderCatalogue, AMissingFileNamesItAndItsFolder) {
    // Nothing is written into the folder, so opening the catalogue fails. The message then adds
    // the folder, as the relative name alone would not say where it was looked for.
    TempDir dir;
    const auto read = pool::readRenderCatalogue(dir.path());
    ASSERT_TRUE(std::holds_alternative<ContentError>(read));
    EXPECT_EQ(std::get<ContentError>(read).message(),
              "render/assets.json: -: -: cannot open the file (in " + dir.path().string() + ")");
}

TEST(RenderCatalogue, TheGamesOwnCatalogueGivesTheNamesItsScenesUse) {
    const auto read = pool::readRenderCatalogue(BAIZORA_TEST_CONTENT_DIR);
    // The message after the assertion is evaluated only when the assertion fails. On a good read,
    // asking the variant for its error would throw.
    ASSERT_TRUE(std::holds_alternative<pool::RenderCatalogue>(read))
        << std::get<ContentError>(read).message();
    const pool::RenderCatalogue& c = std::get<pool::RenderCatalogue>(read);
    ASSERT_EQ(c.meshes.size(), 2u);
    EXPECT_EQ(c.materials.size(), 17u);  // ball0 (the cue ball) to ball15, and the cue
    for (const pool::NamedMesh& mesh : c.meshes) {
        // The ball is the one sphere and the one shadow caster; the cue casts none.
        EXPECT_EQ(mesh.castsShadow, mesh.name == "sphere") << mesh.name;
        // Together with the count of two above, this leaves one sphere and one cue. A second
        // sphere under another name, or a cue flagged to cast a shadow, fails here by name.
        EXPECT_EQ(std::holds_alternative<pool::SphereShape>(mesh.shape), mesh.name == "sphere") << mesh.name;
    }
}

// A table of 22 balls: ball 21's material is drawn in its colour, and of everything flagged to cast
// a shadow only the spheres do, the cue not.
TEST(RenderCatalogue, AnyCountOfBallsIsDrawnAndOnlySpheresCastShadows) {
    RenderRig rig;
    ASSERT_TRUE(rig.ready());
    std::string balls;
    // Writes ball0 to ball21, all white but the last, which is blue. Every entry ends with a
    // comma, which is valid only because the cue's entry is put after them.
    for (int n = 0; n < 22; ++n)
        balls += "\"ball" + std::to_string(n) + "\": {\"colour\": [" + (n == 21 ? "0.1, 0.2, 1" : "1, 1, 1") +
                 ", 1]}, ";
    TempDir dir;
    dir.write(pool::kRenderCatalogueFile,
              catalogue(std::string(kSphere) + R"(, "cue": {"shape": "cue"})", balls + R"("cue": {})"));
    const auto read = pool::readRenderCatalogue(dir.path());
    ASSERT_TRUE(std::holds_alternative<pool::RenderCatalogue>(read))
        << std::get<ContentError>(read).message();
    const pool::RenderAssets assets(*rig.renderer, std::get<pool::RenderCatalogue>(read));
    // 22 balls and the cue.
    EXPECT_EQ(assets.materials().size(), 23u);

    render::RenderScene scene = rig.tableScene();
    // The last two meshes are dropped so that the shadows counted at the end can come only from
    // the ball and the cue added below.
    scene.meshes.resize(scene.meshes.size() - 2);  // the rig's own balls
    // The new ball takes the place of the rig's red one, unturned: glm's quaternion takes w first,
    // so 1, 0, 0, 0 is no rotation.
    scene.meshes.push_back(assets.ball(21, rig.redBall, glm::quat(1, 0, 0, 0)));
    render::MeshInstance cue = assets.cue(rig.cueBall, {1.0f, 0.0f, 0.0f});
    // The reader refuses this flag on a cue mesh in the catalogue, so it is set on the instance,
    // to show that the renderer itself leaves the cue out.
    cue.castsShadow = true;
    scene.meshes.push_back(cue);
    const render::Image frame = rig.draw(scene);

    // The sampled point is about 0.28 from the ball's centre line, well within its radius of 0.5,
    // so the pixel shows the ball and not the cloth.
    const glm::ivec2 at = RenderRig::project(scene, rig.redBall + glm::vec3(0.2f, 0.0f, 0.2f));
    const glm::u8vec4 blue = frame.pixel(at.x, at.y);
    EXPECT_GT(blue.b, 90);
    // Ball 21 is 0.1 red to 1 blue while the other balls are white, so clearly more blue than red
    // means it was given its own material.
    EXPECT_GT(blue.b, blue.r * 2);
    // Two of the added meshes are flagged, the ball by its catalogue entry and the cue by hand,
    // and one shadow is drawn.
    EXPECT_EQ(rig.renderer->lastFrame().shadowsDrawn, 1);
}

}  // namespace
}  // namespace Baizora::test
