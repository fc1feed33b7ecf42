// The scene the renderer draws from its lists of enabled components is the one a search of the
// whole scene finds: the same pictures and texts in the same layers, lines, meshes, lights and
// camera, while the real game plays, objects are destroyed and components switched off and on.
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "game/table/PoolBall.h"
#include "host/Bloom.h"
#include "host/Light.h"
#include "host/LineRenderer.h"
#include "host/MeshRenderer.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "window/WindowRig.h"

namespace Baizora::test {
namespace {

render::TextAlign alignOf(ScreenText::Alignment a) {
    return a == ScreenText::Alignment::CENTRE  ? render::TextAlign::Centre
           : a == ScreenText::Alignment::RIGHT ? render::TextAlign::Right
                                               : render::TextAlign::Left;
}

// Compares the last frame's scene with what a search of the scene, in its order of creation, finds.
void expectDrawnAsFound(const WindowRig& rig, const char* when) {
    SCOPED_TRACE(when);
    const Engine& world = *rig.engine;
    const render::RenderScene& drawn = rig.renderer->lastScene();

    std::vector<render::ScreenQuad> quads;
    for (const Ref<ScreenTexture>& p : world.findAll<ScreenTexture>())
        if (p->enabled() && p->texture) quads.push_back({p->texture->name, p->color, p->pixelInset});
    EXPECT_EQ(drawn.quads, quads);
    EXPECT_FALSE(quads.empty());

    std::vector<render::ScreenText> texts;
    for (const Ref<ScreenText>& t : world.findAll<ScreenText>())
        if (t->enabled() && !t->text.empty())
            texts.push_back({t->text, t->position, t->pixelHeight, t->color, alignOf(t->alignment)});
    EXPECT_EQ(drawn.texts, texts);

    std::size_t line = 0;
    for (const Ref<LineRenderer>& l : world.findAll<LineRenderer>()) {
        if (!l->enabled() || l->positionCount() < 2) continue;
        ASSERT_LT(line, drawn.lines.size());
        const render::LineStrip& strip = drawn.lines[line++];
        ASSERT_EQ(strip.points.size(), static_cast<std::size_t>(l->positionCount()));
        for (int i = 0; i < l->positionCount(); ++i)
            EXPECT_EQ(strip.points[static_cast<std::size_t>(i)], l->position(i));
        EXPECT_EQ(strip.startColour, l->startColor);
        EXPECT_EQ(strip.endWidth, l->endWidth);
    }
    EXPECT_EQ(line, drawn.lines.size());

    // The mesh renderers follow the table's own parts, in the same order.
    const Renderer::NameSet known = rig.renderer->meshNames();
    std::vector<const MeshRenderer*> meshes;
    for (const Ref<MeshRenderer>& m : world.findAll<MeshRenderer>())
        if (m->enabled() && known.count(m->mesh.name)) meshes.push_back(m.get());
    ASSERT_GE(drawn.meshes.size(), meshes.size());
    const std::size_t tableParts = drawn.meshes.size() - meshes.size();
    EXPECT_GT(tableParts, 0u);
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const Transform& t = meshes[i]->transform();
        const glm::mat4 model = glm::scale(
            glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()), t.lossyScale());
        const render::MeshInstance& instance = drawn.meshes[tableParts + i];
        EXPECT_EQ(instance.model, model) << meshes[i]->gameObject().name();
        EXPECT_EQ(instance.isStatic, meshes[i]->isStatic);
        EXPECT_EQ(instance.castsShadow, meshes[i]->castShadows && meshes[i]->mesh.name == "sphere");
    }

    std::vector<glm::vec3> lamps, fills;
    for (const Ref<Light>& l : world.findAll<Light>())
        if (l->enabled())
            (l->type == Light::Type::DIRECTIONAL ? fills : lamps)
                .push_back(l->type == Light::Type::DIRECTIONAL ? l->transform().forward()
                                                               : l->transform().position());
    ASSERT_EQ(drawn.lights.lamps.size(), lamps.size());
    ASSERT_EQ(drawn.lights.fills.size(), fills.size());
    for (std::size_t i = 0; i < lamps.size(); ++i) EXPECT_EQ(drawn.lights.lamps[i].position, lamps[i]);
    for (std::size_t i = 0; i < fills.size(); ++i) EXPECT_EQ(drawn.lights.fills[i].direction, fills[i]);

    const Camera* main = nullptr;
    for (const Ref<Camera>& c : world.findAll<Camera>())
        if (c->enabled() && (!main || (c->isMain && !main->isMain))) main = c.get();
    ASSERT_TRUE(main);
    EXPECT_EQ(drawn.camera.view, main->viewMatrix());
    bool bloom = false;
    for (const Ref<Bloom>& b : main->gameObject().getComponents<Bloom>()) bloom = bloom || b->enabled();
    EXPECT_EQ(drawn.settings.bloom, bloom);
}

// The menu over the computers' game: its panels, the demonstration table, balls pocketed and
// destroyed as the game goes on, a picture switched off and on again, a ball taken away.
TEST(DrawnScene, TheMenuAndItsGameAreDrawnAsTheSceneHoldsThem) {
    WindowRig rig(0);
    ASSERT_TRUE(rig.ready());
    rig.frames(3);
    expectDrawnAsFound(rig, "the menu's first frames");
    rig.frames(150);
    expectDrawnAsFound(rig, "the computers' break");

    Ref<ScreenTexture> first = rig.engine->findFirst<ScreenTexture>();
    ASSERT_TRUE(first);
    first->setEnabled(false);
    rig.frames(1);
    expectDrawnAsFound(rig, "a picture switched off");
    first->setEnabled(true);
    rig.frames(1);
    expectDrawnAsFound(rig, "the picture switched on again, in its own layer");

    Ref<PoolBall> ball = rig.engine->findFirst<PoolBall>();
    ASSERT_TRUE(ball);
    rig.engine->destroy(ball->gameObject());
    rig.frames(2);
    EXPECT_FALSE(ball);
    expectDrawnAsFound(rig, "a ball destroyed");
}

// A match: the person aiming, with the guide's lines; then a spot light and a second fill added
// to the scene's lamp and fill, each drawn, the spot with its cone.
TEST(DrawnScene, AMatchIsDrawnAsTheSceneHoldsItWithEveryLight) {
    WindowRig rig(1);
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.untilPersonAims());
    rig.frames(2);
    expectDrawnAsFound(rig, "the person aiming");
    EXPECT_FALSE(rig.renderer->lastScene().lines.empty());

    GameObject& spotObject = *rig.engine->createObject("Spot");
    spotObject.transform().setPosition({5.0f, 15.0f, 2.0f});
    spotObject.transform().setRotation(Transform::fromEuler({90.0f, 0.0f, 0.0f}));
    Ref<Light> spot = spotObject.addComponent<Light>();
    spot->type = Light::Type::SPOT;
    spot->spotAngle = 40.0f;
    spot->range = 25.0f;
    spot->intensity = 0.5f;
    Ref<Light> fill = rig.engine->createObject("Fill2")->addComponent<Light>();
    rig.frames(1);
    expectDrawnAsFound(rig, "a spot and a fill added");
    const render::LightSetup& lights = rig.renderer->lastScene().lights;
    ASSERT_EQ(lights.lamps.size(), 2u);
    EXPECT_EQ(lights.lamps[1].coneDeg, 40.0f);
    EXPECT_EQ(lights.lamps[1].poolRadius, 25.0f);
    EXPECT_EQ(lights.lamps[1].direction, spotObject.transform().forward());
    EXPECT_EQ(lights.lamps[1].colour, glm::vec3(0.5f));
    EXPECT_EQ(lights.lamps[0].coneDeg, 0.0f);  // the scene's lamp is a point light
    EXPECT_EQ(lights.fills.size(), 2u);
}

}  // namespace
}  // namespace Baizora::test
