// The lights the renderer draws: every lamp (a point light's pool, a spot light's cone) and every
// fill of the set-up, up to the limits the content loader holds the content to.
#include "render/RenderRig.h"

namespace Baizora::test {
namespace {

using render::Fill;
using render::Image;
using render::Lamp;
using render::RenderScene;

class LightsTest : public ::testing::Test {
protected:
    RenderRig rig;
    void SetUp() override { ASSERT_TRUE(rig.ready()); }

    // The brightness of the open cloth at a point of the bed, averaged over a few pixels.
    int clothAt(const RenderScene& scene, const Image& frame, glm::vec3 bed) const {
        const glm::ivec2 p = RenderRig::project(scene, bed);
        int total = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) total += brightness(frame.pixel(p.x + dx, p.y + dy));
        return total / 9;
    }
    static Lamp lampAbove(glm::vec3 bed, float coneDeg) {
        Lamp lamp;
        lamp.position = bed + glm::vec3(0.0f, 20.0f, 0.0f);
        lamp.poolRadius = 40.0f;
        lamp.coneDeg = coneDeg;
        lamp.direction = {0.0f, -1.0f, 0.0f};
        return lamp;
    }
};

// A spot straight down with a 20 degree cone lights a disc of about 20 tan(10 deg) = 3.5 units on the
// cloth; 12 units away the point light of the same place still lights the cloth, the spot does not.
TEST_F(LightsTest, ASpotLightsConeIsLitAndOutsideItDark) {
    RenderScene scene = rig.tableScene();
    scene.lights.fills.clear();
    const glm::vec3 centre{2.0f, 0.0f, -4.0f}, inside{3.5f, 0.0f, -4.5f}, outside{-10.0f, 0.0f, -6.0f};

    scene.lights.lamps = {lampAbove(centre, 0.0f)};
    const Image point = rig.draw(scene);
    scene.lights.lamps = {lampAbove(centre, 20.0f)};
    const Image spot = rig.draw(scene);

    EXPECT_GT(clothAt(scene, spot, inside), clothAt(scene, point, inside) * 9 / 10);
    EXPECT_GT(clothAt(scene, point, outside), 60);
    EXPECT_LT(clothAt(scene, spot, outside) * 3, clothAt(scene, point, outside));
    EXPECT_LT(clothAt(scene, spot, outside) * 3, clothAt(scene, spot, inside));
}

// Four narrow spots over four places of the cloth light each of them; with the last one left out,
// its place is dark. Each of two fills, with no lamp, brightens the cloth on its own.
TEST_F(LightsTest, EveryLampAndFillOfTheSetUpIsDrawn) {
    RenderScene scene = rig.tableScene();
    scene.lights.fills.clear();
    const glm::vec3 places[] = {
        {-15.0f, 0.0f, -6.0f}, {-4.0f, 0.0f, 6.0f}, {4.0f, 0.0f, -6.0f}, {15.0f, 0.0f, 6.0f}};
    scene.lights.lamps.clear();
    for (const glm::vec3& p : places) scene.lights.lamps.push_back(lampAbove(p, 12.0f));
    ASSERT_EQ(scene.lights.lamps.size(), render::LightSetup::kMaxLamps);
    const Image four = rig.draw(scene);
    scene.lights.lamps.pop_back();
    const Image three = rig.draw(scene);
    const glm::vec3 between{0.0f, 0.0f, 0.0f};
    for (const glm::vec3& p : places) EXPECT_GT(clothAt(scene, four, p), clothAt(scene, four, between) * 2);
    EXPECT_LT(clothAt(scene, three, places[3]) * 2, clothAt(scene, four, places[3]));

    scene.lights.lamps.clear();
    const Fill fromLeft{{1.0f, -1.0f, 0.0f}, {0.3f, 0.3f, 0.3f}},
        fromRight{{-1.0f, -1.0f, 0.0f}, {0.3f, 0.3f, 0.3f}};
    scene.lights.fills = {fromLeft};
    const int left = clothAt(scene, rig.draw(scene), between);
    scene.lights.fills = {fromRight};
    const int right = clothAt(scene, rig.draw(scene), between);
    scene.lights.fills = {fromLeft, fromRight};
    const int both = clothAt(scene, rig.draw(scene), between);
    scene.lights.fills.clear();
    const int none = clothAt(scene, rig.draw(scene), between);
    EXPECT_GT(left, none + 10);
    EXPECT_GT(right, none + 10);
    EXPECT_GT(both, std::max(left, right) + 10);
}

// With no lamp and no fill the room's ambient light alone is left, and the balls keep their
// contact shade: nothing fails for want of the lights the shadows fall from.
TEST_F(LightsTest, ASceneWithoutLightsIsDrawnInTheAmbientLight) {
    RenderScene scene = rig.tableScene();
    const Image lit = rig.draw(scene);
    scene.lights.lamps.clear();
    scene.lights.fills.clear();
    const Image dark = rig.draw(scene);
    EXPECT_EQ(rig.renderer->lastFrame().shadowsDrawn, 2);
    const glm::vec3 cloth{4.0f, 0.0f, -6.0f};
    EXPECT_GT(clothAt(scene, dark, cloth), 0);
    EXPECT_LT(clothAt(scene, dark, cloth) * 3, clothAt(scene, lit, cloth));
    EXPECT_TRUE(rig.reports.empty()) << rig.reports.front();
}

}  // namespace
}  // namespace Baizora::test
