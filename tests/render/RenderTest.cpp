// Frames drawn offscreen by real Mesa and read back.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/gl/GlTarget.h"
#include "render/RenderRig.h"

namespace Baizora::test {
namespace {

using render::Image;
using render::RenderScene;

int sumDiff(const Image& a, const Image& b, glm::ivec2 centre, int half) {
    int total = 0;
    for (int y = centre.y - half; y <= centre.y + half; ++y)
        for (int x = centre.x - half; x <= centre.x + half; ++x)
            total += std::abs(brightness(a.pixel(x, y)) - brightness(b.pixel(x, y)));
    return total;
}

int differingPixels(const Image& a, const Image& b) {
    if (a.rgba.size() != b.rgba.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        n += std::memcmp(&a.rgba[i], &b.rgba[i], 4) != 0 ? 1 : 0;
    return n;
}

// Frames of `scene`, its camera come to rest after moving, until the still layer is drawn sharp:
// those before show the last picture again. Returns the sharp one.
Image drawUntilSharp(render::GlRenderer& renderer, const render::RenderScene& scene) {
    Image shown;
    for (int frame = 1; frame < render::RendererOptions{}.framesAtRestBeforeSharp; ++frame) {
        renderer.draw(scene);
        EXPECT_FALSE(renderer.lastFrame().sceneRedrawn) << frame << " frames at rest";
        if (frame == 1) shown = renderer.readFrame();
        EXPECT_EQ(differingPixels(renderer.readFrame(), shown), 0) << frame << " frames at rest";
    }
    renderer.draw(scene);
    EXPECT_TRUE(renderer.lastFrame().staticLayerRedrawn);
    EXPECT_FALSE(renderer.lastFrame().staticLayerCoarse);
    return renderer.readFrame();
}

// The largest difference of one colour channel between two pictures of one size.
int largestChannelStep(const Image& a, const Image& b) {
    if (a.rgba.size() != b.rgba.size()) return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
    return largest;
}

class RenderTest : public ::testing::Test {
protected:
    RenderRig rig;
    void SetUp() override { ASSERT_TRUE(rig.ready()); }

    // A second renderer on the same context, with the same meshes and materials and no cache: it
    // draws every frame from scratch, as the cached one's frames must look.
    struct Reference {
        std::unique_ptr<render::GlRenderer> renderer;
        std::unique_ptr<pool::TableStage> stage;
        std::unique_ptr<pool::RenderAssets> assets;
        std::string error;
    };
    Reference reference(render::RendererOptions options = {}) const {
        Reference out;
        options.textureDir = rig.dir().path();
        out.renderer = render::GlRenderer::create(options, out.error);
        if (!out.renderer) return out;
        out.stage = std::make_unique<pool::TableStage>(*out.renderer, rig.table);
        out.assets = std::make_unique<pool::RenderAssets>(*out.renderer, rig.catalogue);
        out.renderer->setStaticCacheEnabled(false);
        return out;
    }
};

TEST_F(RenderTest, BallsClothAndLineShowTheirColours) {
    RenderScene scene = rig.tableScene();
    render::LineStrip line;
    line.points = {{-6.0f, 0.6f, -6.0f}, {6.0f, 0.6f, -6.0f}};
    line.startWidth = line.endWidth = 0.4f;
    line.startColour = line.endColour = {1.0f, 0.0f, 1.0f, 1.0f};
    scene.lines.push_back(line);
    const Image frame = rig.draw(scene);

    const glm::u8vec4 cue =
        frame.pixel(RenderRig::project(scene, rig.cueBall).x, RenderRig::project(scene, rig.cueBall).y);
    EXPECT_GT(cue.r, 190);
    EXPECT_GT(cue.g, 190);
    EXPECT_GT(cue.b, 180);

    // The red ball's upper side, off its highlight.
    const glm::ivec2 redAt = RenderRig::project(scene, rig.redBall + glm::vec3(0.2f, 0.0f, 0.2f));
    const glm::u8vec4 red = frame.pixel(redAt.x, redAt.y);
    EXPECT_GT(red.r, 120);
    EXPECT_LT(red.g, red.r / 2);
    EXPECT_LT(red.b, red.r / 2);

    const glm::ivec2 lineAt = RenderRig::project(scene, {0.0f, 0.6f, -6.0f});
    const glm::u8vec4 magenta = frame.pixel(lineAt.x, lineAt.y);
    EXPECT_GT(magenta.r, 200);
    EXPECT_GT(magenta.b, 200);
    EXPECT_LT(magenta.g, 60);

    const glm::ivec2 clothAt = RenderRig::project(scene, {4.0f, 0.0f, 6.0f});
    const glm::u8vec4 cloth = frame.pixel(clothAt.x, clothAt.y);
    EXPECT_GT(cloth.g, cloth.r + 30);
    EXPECT_GT(cloth.g, cloth.b);
}

TEST_F(RenderTest, BallsCastSoftShadowsAwayFromTheLamp) {
    RenderScene scene = rig.tableScene();
    // A low lamp to the ball's left throws a long shadow to its right.
    scene.lights.lamps.front().position = rig.redBall + glm::vec3(-12.0f, 7.0f, 0.0f);
    for (int quality : {1, 2}) {
        scene.settings.shadowQuality = quality;
        const Image frame = rig.draw(scene);
        const glm::vec3 foot = rig.redBall * glm::vec3(1, 0, 1);
        const glm::ivec2 shaded = RenderRig::project(scene, foot + glm::vec3(0.9f, 0.0f, 0.0f));
        const glm::ivec2 lit = RenderRig::project(scene, foot + glm::vec3(-0.9f, 0.0f, 0.0f));
        EXPECT_LT(brightness(frame.pixel(shaded.x, shaded.y)) * 10, brightness(frame.pixel(lit.x, lit.y)) * 7)
            << "quality " << quality;
        EXPECT_EQ(rig.renderer->lastFrame().shadowsDrawn, 2);
    }
}

TEST_F(RenderTest, BloomBrightensAroundBrightThingsOnly) {
    RenderScene scene = rig.tableScene();
    // Glow starts above the brightness of lit white paint: a strong lamp makes the cue ball glare.
    scene.lights.lamps.front().colour *= 2.5f;
    scene.settings.bloom = false;
    const Image plain = rig.draw(scene);
    scene.settings.bloom = true;
    const Image bloomed = rig.draw(scene);
    // Just outside the white ball: glow. Open cloth, far from anything bright: next to none.
    const glm::ivec2 ball = RenderRig::project(scene, rig.cueBall);
    const glm::ivec2 rim = RenderRig::project(scene, rig.cueBall + glm::vec3(0.0f, 0.0f, 0.85f));
    EXPECT_GT(brightness(bloomed.pixel(rim.x, rim.y)), brightness(plain.pixel(rim.x, rim.y)) + 6);
    EXPECT_GT(sumDiff(plain, bloomed, ball, 10), 0);
    const glm::ivec2 cloth = RenderRig::project(scene, {4.0f, 0.0f, -8.0f});
    EXPECT_LT(sumDiff(plain, bloomed, cloth, 2), 25 * 8);

    // The screen's pictures lie over the glow and do not glow themselves: a white square on the
    // open cloth leaves the cloth just beside it as it was.
    const glm::vec2 corner = glm::vec2(cloth) - 20.0f;
    scene.quads = {{"", glm::vec4(0.5f), {corner.x, corner.y, 40.0f, 40.0f}}};
    const Image covered = rig.draw(scene);
    EXPECT_GT(brightness(covered.pixel(cloth.x, cloth.y)), 240);
    for (const glm::ivec2 beside : {cloth + glm::ivec2(28, 0), cloth - glm::ivec2(0, 28)})
        EXPECT_LT(sumDiff(bloomed, covered, beside, 2), 25 * 2) << beside.x << ", " << beside.y;
}

TEST_F(RenderTest, FogChangesDistantThingsMoreThanNearOnes) {
    RenderScene scene = rig.tableScene();
    scene.camera = pool::TableStage::camera({-40.0f, 14.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 50.0f, {640, 360});
    scene.settings.fog = false;
    const Image clear = rig.draw(scene);
    scene.settings.fog = true;
    scene.settings.fogDensity = 0.012f;
    const Image foggy = rig.draw(scene);
    const glm::ivec2 near = RenderRig::project(scene, {-20.0f, 0.0f, 0.0f});
    const glm::ivec2 far = RenderRig::project(scene, {110.0f, 10.0f, 0.0f});  // the far wall
    const int nearDiff = sumDiff(clear, foggy, near, 2), farDiff = sumDiff(clear, foggy, far, 2);
    EXPECT_GT(farDiff, 25 * 30);
    EXPECT_GT(farDiff, 3 * nearDiff);
}

TEST_F(RenderTest, CachedStillLayerGivesTheFullRedrawsImage) {
    // Only the still layer under what moved is restored each frame: after each move the picture
    // must match one drawn from scratch, with no trace of where things were.
    struct Move {
        const char* what;
        void (*apply)(RenderScene&);
    };
    const Move moves[] = {
        {"ball across the table", [](RenderScene& s) { s.meshes.back().model[3].x -= 14.0f; }},
        {"ball up off the bed", [](RenderScene& s) { s.meshes.back().model[3].y += 1.5f; }},
        {"aim line away", [](RenderScene& s) { s.lines.clear(); }},
        {"cue gone", [](RenderScene& s) { s.meshes.erase(s.meshes.end() - 2); }},
    };
    // What moves is drawn over the cache's depth in bands of rows, whose depth is put back after:
    // in bands of 23 rows the cue, balls and line cross band borders and the last band is shorter.
    render::RendererOptions narrow;
    narrow.movingBandPixels = 640 * 23;
    const Reference inBands = reference(narrow);
    ASSERT_TRUE(inBands.renderer) << inBands.error;
    const Reference ref = reference();
    ASSERT_TRUE(ref.renderer) << ref.error;
    render::GlRenderer* reference = ref.renderer.get();
    inBands.renderer->setStaticCacheEnabled(true);
    struct Cached {
        const char* what;
        render::GlRenderer* renderer;
    };
    for (const auto& [what, renderer] :
         {Cached{"one band", rig.renderer.get()}, Cached{"narrow bands", inBands.renderer.get()}})
        for (int quality : {0, 1, 2}) {
            SCOPED_TRACE(what);
            SCOPED_TRACE(quality);
            auto draw = [renderer](const RenderScene& s) {
                renderer->draw(s);
                return renderer->readFrame();
            };
            RenderScene scene = rig.tableScene();
            scene.settings = render::RenderSettings::forQuality(quality);
            scene.meshes.push_back(
                rig.assets->cue(rig.cueBall - glm::vec3(1.0f, -0.2f, 0.0f), {1.0f, -0.1f, 0.0f}));
            std::swap(scene.meshes[scene.meshes.size() - 1], scene.meshes[scene.meshes.size() - 2]);
            render::LineStrip line;
            line.points = {rig.cueBall, rig.redBall};
            line.startColour = line.endColour = {1.0f, 1.0f, 1.0f, 0.8f};
            scene.lines.push_back(line);
            draw(scene);
            for (const Move& move : moves) {
                SCOPED_TRACE(move.what);
                move.apply(scene);
                const Image cached = draw(scene);
                EXPECT_FALSE(renderer->lastFrame().staticLayerRedrawn);
                EXPECT_TRUE(renderer->lastFrame().sceneRedrawn);
                reference->draw(scene);
                EXPECT_EQ(differingPixels(cached, reference->readFrame()), 0);
                EXPECT_EQ(differingPixels(draw(scene), cached), 0);
                EXPECT_FALSE(renderer->lastFrame().sceneRedrawn) << "an unchanged frame is shown again";
            }
            scene.meshes.back().model[3].x += 0.5f;
            draw(scene);
            EXPECT_TRUE(renderer->lastFrame().sceneRedrawn);
            EXPECT_FALSE(renderer->lastFrame().staticLayerRedrawn);
            EXPECT_LT(renderer->lastFrame().restoredPixels, 640 * 360 / 10)
                << "a small move restores a small part";
            scene.camera.view[3].x += 0.5f;  // the camera moves: redrawn
            draw(scene);
            EXPECT_TRUE(renderer->lastFrame().staticLayerRedrawn);
        }
}

TEST_F(RenderTest, AMovingCameraDrawsTheStillLayerCoarseAndSharpensWhenItStops) {
    // While the camera moves, the room and table are drawn smaller and stretched: close to the
    // full picture, not equal to it. The first frame with the camera still is exact again.
    const Reference ref = reference();
    ASSERT_TRUE(ref.renderer) << ref.error;
    render::GlRenderer* reference = ref.renderer.get();
    for (int quality : {1, 2}) {
        SCOPED_TRACE(quality);
        RenderScene scene = rig.tableScene();
        scene.settings = render::RenderSettings::forQuality(quality);
        rig.draw(scene);
        EXPECT_FALSE(rig.renderer->lastFrame().staticLayerCoarse) << "a first picture is drawn sharp";
        for (int frame = 0; frame < 3; ++frame) {
            scene.camera.view[3].x += 0.2f;
            const Image moving = rig.draw(scene);
            EXPECT_TRUE(rig.renderer->lastFrame().staticLayerCoarse);
            reference->draw(scene);
            const Image sharp = reference->readFrame();
            long long total = 0;
            for (int y = 0; y < sharp.height; ++y)
                for (int x = 0; x < sharp.width; ++x)
                    total += std::abs(brightness(moving.pixel(x, y)) - brightness(sharp.pixel(x, y)));
            EXPECT_LT(static_cast<double>(total) / (sharp.width * sharp.height), 6.0)
                << "mean brightness difference of the coarse picture, 0 to 255";
            EXPECT_GT(differingPixels(moving, sharp), 0);
        }
        const Image still = drawUntilSharp(*rig.renderer, scene);
        reference->draw(scene);
        EXPECT_EQ(differingPixels(still, reference->readFrame()), 0);
        rig.draw(scene);
        EXPECT_FALSE(rig.renderer->lastFrame().staticLayerRedrawn) << "and then kept";

        // Something else drawn anew sharpens the layer at once, under it.
        scene.camera.view[3].x += 0.2f;
        rig.draw(scene);
        ASSERT_TRUE(rig.renderer->lastFrame().staticLayerCoarse);
        scene.meshes.back().model[3].x += 0.1f;
        const Image moved = rig.draw(scene);
        EXPECT_TRUE(rig.renderer->lastFrame().staticLayerRedrawn);
        EXPECT_FALSE(rig.renderer->lastFrame().staticLayerCoarse);
        reference->draw(scene);
        EXPECT_EQ(differingPixels(moved, reference->readFrame()), 0);
    }
}

TEST_F(RenderTest, WithoutTheCoarseLayerAMovingCameraDrawsTheWholePictureWithoutSamplesUntilItStops) {
    // As on a GPU: each frame of a moving camera is the full picture, single-sampled, what moves
    // hidden by the still layer's depth; the samples come back in the first frame at rest.
    render::RendererOptions gpu;
    gpu.coarseWhileMoving = false;
    const Reference cached = reference(gpu);
    const Reference ref = reference();
    ASSERT_TRUE(cached.renderer && ref.renderer) << cached.error << ref.error;
    render::GlRenderer& renderer = *cached.renderer;
    renderer.setStaticCacheEnabled(true);
    auto drawn = [](render::GlRenderer& r, const RenderScene& scene) {
        r.draw(scene);
        return r.readFrame();
    };
    for (int quality : {1, 2}) {
        SCOPED_TRACE(quality);
        RenderScene scene = rig.tableScene();
        scene.settings = render::RenderSettings::forQuality(quality);
        drawn(renderer, scene);
        RenderScene single = scene;
        single.settings.msaaSamples = 0;
        for (int frame = 0; frame < 3; ++frame) {
            scene.camera.view[3].x += 0.2f;
            single.camera = scene.camera;
            scene.meshes.back().model[3].x += 0.1f;
            single.meshes = scene.meshes;
            const Image moving = drawn(renderer, scene);
            EXPECT_TRUE(renderer.lastFrame().staticLayerRedrawn);
            EXPECT_FALSE(renderer.lastFrame().staticLayerCoarse);
            EXPECT_EQ(renderer.lastFrame().samples, 0);
            EXPECT_EQ(differingPixels(moving, drawn(*ref.renderer, single)), 0);
        }
        const Image still = quality == 2 ? drawUntilSharp(renderer, scene) : drawn(renderer, scene);
        EXPECT_FALSE(renderer.lastFrame().sceneRedrawn && quality == 1) << "nothing to sharpen without samples";
        EXPECT_EQ(differingPixels(still, drawn(*ref.renderer, scene)), 0);
        drawn(renderer, scene);
        EXPECT_FALSE(renderer.lastFrame().staticLayerRedrawn) << "and then kept";
    }
}

TEST_F(RenderTest, ScreenPicturesShowAsTheyAreAtHalfGreyAndTextIsDrawn) {
    writeTexture(rig.dir() / "hud/panel.png", 8, 8, [](int, int) { return glm::vec3(200.0f, 40.0f, 40.0f); });
    RenderScene scene = rig.tableScene();
    scene.quads.push_back({"hud/panel", glm::vec4(0.5f), {20.0f, 20.0f, 100.0f, 40.0f}});
    scene.quads.push_back({"hud/panel", glm::vec4(0.25f, 0.5f, 0.5f, 0.5f), {20.0f, 100.0f, 100.0f, 40.0f}});
    scene.texts.push_back(
        {"WWW", {400.0f, 250.0f}, 60.0f, {1.0f, 1.0f, 0.0f, 1.0f}, render::TextAlign::Centre});
    const Image frame = rig.draw(scene);
    const glm::u8vec4 asIs = frame.pixel(70, 40);
    EXPECT_NEAR(asIs.r, 200, 3);
    EXPECT_NEAR(asIs.g, 40, 3);
    const glm::u8vec4 halfRed = frame.pixel(70, 120);
    EXPECT_NEAR(halfRed.r, 100, 3);
    // Yellow glyph pixels around the centred text, none beyond its width.
    int yellow = 0, strayLeft = 0;
    for (int y = 250; y < 300; ++y) {
        for (int x = 300; x < 500; ++x) {
            const glm::u8vec4 p = frame.pixel(x, y);
            if (p.r > 220 && p.g > 220 && p.b < 80) ++yellow;
        }
        for (int x = 250; x < 320; ++x) {
            const glm::u8vec4 p = frame.pixel(x, y);
            if (p.r > 220 && p.g > 220 && p.b < 80) ++strayLeft;
        }
    }
    EXPECT_GT(yellow, 300);
    EXPECT_EQ(strayLeft, 0);
}

TEST_F(RenderTest, TheScreenLayerAfterAPanelChangesEqualsAFullRedraw) {
    // The menu's own pictures over the table. The layer of screen pictures and texts is drawn again
    // only where an item changed: after each change the frame must be the one drawn from scratch.
    std::filesystem::copy(std::filesystem::path(BAIZORA_TEST_CONTENT_DIR) / "textures/GUI",
                          rig.dir() / "GUI");
    const Reference ref = reference();
    ASSERT_TRUE(ref.renderer) << ref.error;
    render::GlRenderer* reference = ref.renderer.get();

    struct Change {
        const char* what;
        void (*apply)(RenderScene&);
        bool small;  // touches a small part of the screen
    };
    const Change changes[] = {
        {"a button pressed darker",
         [](RenderScene& s) { s.quads[2].tint = glm::vec4(0.3f, 0.3f, 0.3f, 0.5f); }, true},
        {"a heading's words", [](RenderScene& s) { s.texts[0].text = "Graphics"; }, true},
        {"a name moved", [](RenderScene& s) { s.texts[1].position.x += 7.5f; }, true},
        {"a button gone", [](RenderScene& s) { s.quads.erase(s.quads.begin() + 3); }, true},
        {"the panel sliding in",
         [](RenderScene& s) {
             for (render::ScreenQuad& q : s.quads) q.rect.x -= 40.25f;
             s.texts[0].position.x -= 40.25f;
         },
         false},
        {"everything gone",
         [](RenderScene& s) {
             s.quads.clear();
             s.texts.clear();
         },
         false},
    };
    const long long whole = 640LL * 360;
    // Quality 2 blooms: the glow is made from the picture without the layer, and added under it.
    for (int quality : {1, 2}) {
        SCOPED_TRACE(quality);
        RenderScene scene = rig.tableScene();
        const glm::vec4 grey(0.5f);
        scene.quads = {
            {"GUI/GUI_panel", grey, {150.0f, 30.0f, 340.0f, 300.0f}},  // stretched: sampled with mipmaps
            {"GUI/GUI_8ball", grey, {192.0f, 80.0f, 256.0f, 256.0f}},  // at its own size
            {"GUI/GUI_options", {0.4f, 0.4f, 0.4f, 0.5f}, {200.0f, 40.0f, 90.0f, 45.0f}},
            {"GUI/GUI_back", grey, {350.0f, 40.0f, 90.0f, 45.0f}},
        };
        scene.texts = {
            {"Options", {320.0f, 290.0f}, 36.0f, {1.0f, 0.85f, 0.4f, 1.0f}, render::TextAlign::Centre},
            {"Computer", {20.0f, 330.0f}, 18.0f, glm::vec4(1.0f), render::TextAlign::Left}};
        scene.settings = render::RenderSettings::forQuality(quality);
        rig.draw(scene);
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what);
            change.apply(scene);
            const Image cached = rig.draw(scene);
            const long long redrawn = rig.renderer->lastFrame().screenPixelsRedrawn;
            EXPECT_GT(redrawn, 0);
            if (change.small) {
                EXPECT_LT(redrawn, whole / 8) << "a small change redraws a small part";
            }
            reference->draw(scene);
            EXPECT_EQ(differingPixels(cached, reference->readFrame()), 0);
            rig.draw(scene);
            EXPECT_EQ(rig.renderer->lastFrame().screenPixelsRedrawn, 0) << "an unchanged screen is kept";
        }
    }
}

TEST_F(RenderTest, TheMultisampledStillLayerIsMadeAgainEachTimeItIsDrawnSharp) {
    // The multisampled target is freed once the still layer is resolved. Each later sharp redraw
    // (the lights changed, the camera came to rest) makes it again and gives the same picture.
    const Reference ref = reference();
    ASSERT_TRUE(ref.renderer) << ref.error;
    render::GlRenderer* reference = ref.renderer.get();

    RenderScene scene = rig.tableScene();
    scene.settings = render::RenderSettings::forQuality(2);
    ASSERT_GT(scene.settings.msaaSamples, 1);
    const Image first = rig.draw(scene);
    ASSERT_GT(rig.renderer->lastFrame().samples, 1);
    RenderScene single = scene;
    single.settings.msaaSamples = 0;
    reference->draw(single);
    EXPECT_GT(differingPixels(first, reference->readFrame()), 100) << "the edges are smoothed by the samples";

    scene.lights.lamps.front().colour *= 0.8f;
    const Image dimmer = rig.draw(scene);
    EXPECT_TRUE(rig.renderer->lastFrame().staticLayerRedrawn);
    EXPECT_FALSE(rig.renderer->lastFrame().staticLayerCoarse);
    reference->draw(scene);
    EXPECT_EQ(differingPixels(dimmer, reference->readFrame()), 0);

    scene.lights = rig.tableScene().lights;
    EXPECT_EQ(differingPixels(rig.draw(scene), first), 0);
    EXPECT_TRUE(rig.renderer->lastFrame().staticLayerRedrawn);
    const glm::mat4 rest = scene.camera.view;
    scene.camera.view[3].x += 0.3f;
    rig.draw(scene);
    EXPECT_TRUE(rig.renderer->lastFrame().staticLayerCoarse);
    scene.camera.view = rest;
    rig.draw(scene);  // moving back: still coarse
    EXPECT_TRUE(rig.renderer->lastFrame().staticLayerCoarse);
    EXPECT_EQ(differingPixels(drawUntilSharp(*rig.renderer, scene), first), 0);
}

TEST_F(RenderTest, TheMultisampledStillLayerDrawnInBandsIsTheWholeDrawnAtOnce) {
    // Bands of 37 rows: the last one shorter, and the table's edges, shadows and the vignette
    // running across band borders.
    render::RendererOptions banded;
    banded.stillBandPixels = 640 * 37;
    render::RendererOptions whole;
    whole.stillBandPixels = 640 * 360;
    const Reference inBands = reference(banded);
    const Reference atOnce = reference(whole);
    ASSERT_TRUE(inBands.renderer && atOnce.renderer) << inBands.error << atOnce.error;
    RenderScene scene = rig.tableScene();
    scene.settings = render::RenderSettings::forQuality(2);
    scene.camera.view = glm::rotate(scene.camera.view, 0.2f, glm::vec3(0.0f, 1.0f, 0.0f));
    inBands.renderer->draw(scene);
    ASSERT_GT(inBands.renderer->lastFrame().samples, 1);
    const Image bands = inBands.renderer->readFrame();
    atOnce.renderer->draw(scene);
    // A band's pixels lie elsewhere in its own target, and the driver's interpolation rounds a
    // few of them a step or two differently; a band out of place or shaded for another place is
    // far off (the vignette shaded for the band's own place is 18 steps off, in most pixels).
    const Image one = atOnce.renderer->readFrame();
    EXPECT_LE(largestChannelStep(bands, one), 4);
    EXPECT_LT(differingPixels(bands, one), 640 * 360 / 1000);
}

TEST_F(RenderTest, AnIncompleteTargetIsReportedOnceAndTheNextGoodFrameDrawsAsBefore) {
    render::GlTarget empty;
    empty.ensure({0, 0}, 0, true);  // a zero-size image is an incomplete attachment
    EXPECT_FALSE(empty.complete());
    EXPECT_NE(empty.problem().find("0 x 0"), std::string::npos) << empty.problem();
    empty.ensure({4, 4}, 0, true);
    EXPECT_TRUE(empty.complete()) << empty.problem();

    const RenderScene scene = rig.tableScene();
    const Image before = rig.draw(scene);
    // Past the driver's largest image the cache's storage is refused and its framebuffer is
    // incomplete: the frame is cleared, not drawn from images that do not exist.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    RenderScene tooWide = scene;
    tooWide.camera.viewportSize = {largest + 1, 16};
    rig.reports.clear();
    rig.renderer->draw(tooWide);
    rig.renderer->draw(tooWide);
    // Debug builds also pass on the driver's own complaint about the refused storage.
    auto targetReports = [&] {
        std::vector<std::string> found;
        for (const std::string& r : rig.reports)
            if (r.rfind("offscreen target", 0) == 0) found.push_back(r);
        return found;
    };
    ASSERT_EQ(targetReports().size(), 1u);
    EXPECT_NE(targetReports()[0].find(std::to_string(largest + 1) + " x 16"), std::string::npos)
        << targetReports()[0];
    EXPECT_EQ(differingPixels(rig.draw(scene), before), 0);
    EXPECT_EQ(targetReports().size(), 1u);
}

TEST_F(RenderTest, DriverMessagesReachTheReportLineOnceInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "the driver's messages are listened to in debug builds only";
#else
    rig.reports.clear();
    // Not a name the driver gave out: an error in a core context, and the same one twice.
    glBindTexture(GL_TEXTURE_2D, 987654);
    glBindTexture(GL_TEXTURE_2D, 987654);
    glBindTexture(GL_TEXTURE_2D, 0);
    ASSERT_EQ(rig.reports.size(), 1u);
    EXPECT_EQ(rig.reports[0].rfind("GL driver error: ", 0), 0u) << rig.reports[0];
#endif
}

TEST(RenderContentTest, MissingTexturesAreReportedOnceByNameAndDrawnPlain) {
    RenderRig rig({320, 180}, false);
    ASSERT_TRUE(rig.ready());
    const RenderScene scene = rig.tableScene();
    rig.draw(scene);
    rig.draw(scene);
    int cloth = 0;
    for (const std::string& r : rig.reports)
        if (r.find("\"table/cloth\"") != std::string::npos) {
            ++cloth;
            EXPECT_NE(r.find((rig.dir() / "table/cloth.png").string()), std::string::npos) << r;
        }
    EXPECT_EQ(cloth, 1);
}

}  // namespace
}  // namespace Baizora::test
