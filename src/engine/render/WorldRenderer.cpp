#include "engine/render/WorldRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderLists.h"
#include "host/Bloom.h"
#include "host/Camera.h"
#include "host/GameObject.h"
#include "host/Light.h"
#include "host/LineRenderer.h"
#include "host/MeshRenderer.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "host/TableModel.h"
#include "host/World.h"

namespace Baizora {
namespace {

glm::mat4 modelMatrix(const Transform& t) {
    return glm::scale(glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()),
                      t.lossyScale());
}

render::TextAlign alignOf(ScreenText::Alignment a) {
    switch (a) {
        case ScreenText::Alignment::CENTRE:
            return render::TextAlign::Centre;
        case ScreenText::Alignment::RIGHT:
            return render::TextAlign::Right;
        case ScreenText::Alignment::LEFT:
            break;
    }
    return render::TextAlign::Left;
}

}  // namespace

std::unique_ptr<WorldRenderer> WorldRenderer::create(render::RendererOptions options, std::string& error) {
    auto gl = render::GlRenderer::create(std::move(options), error);
    if (!gl) return nullptr;
    return std::unique_ptr<WorldRenderer>(new WorldRenderer(std::move(gl)));
}

WorldRenderer::WorldRenderer(std::unique_ptr<render::GlRenderer> gl) : m_gl(std::move(gl)) {
    const TableDimensions standard;
    m_stages.emplace_back(standard, std::make_unique<render::TableStage>(*m_gl, standard));
    const render::TableStage& stage = *m_stages.front().second;
    const render::MeshInstance cue = stage.cue(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    m_meshes["sphere"] = stage.ball(0, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)).mesh;
    m_meshes["cue"] = cue.mesh;
    m_materials["cue"] = cue.material;
    m_defaultMaterial = m_gl->addMaterial(render::Material{});
    for (int n = 0; n < 16; ++n)
        m_materials["ball" + std::to_string(n)] =
            stage.ball(n, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)).material;
}

Renderer::NameSet WorldRenderer::meshNames() const {
    NameSet names;
    for (const auto& [name, id] : m_meshes) names.insert(name);
    return names;
}

Renderer::NameSet WorldRenderer::materialNames() const {
    NameSet names;
    for (const auto& [name, id] : m_materials) names.insert(name);
    return names;
}

const render::TableStage& WorldRenderer::stageFor(const TableModel& model) {
    const TableDimensions& wanted = model;
    for (const auto& [shape, stage] : m_stages)
        if (shape == wanted) return *stage;
    m_stages.emplace_back(wanted, std::make_unique<render::TableStage>(*m_gl, wanted));
    return *m_stages.back().second;
}

void WorldRenderer::drawFrame(World& world) {
    const RenderLists& lists = RenderLists::of(world);
    m_scene.meshes.clear();
    m_scene.lines.clear();
    m_scene.quads.clear();
    m_scene.texts.clear();
    gatherCamera(world, lists);
    gatherLights(lists);
    gatherMeshes(lists);
    gatherOverlay(lists);
    m_gl->draw(m_scene);
}

void WorldRenderer::gatherCamera(World& world, const RenderLists& lists) {
    const Screen& screen = world.screen();
    m_scene.camera.viewportSize = {screen.width, screen.height};
    render::RenderSettings settings = render::RenderSettings::forQuality(world.graphics().qualityLevel());
    settings.fog = world.graphics().fog;
    settings.bloom = false;
    if (Ref<Camera> camera = Camera::main(world)) {
        m_scene.camera.view = camera->viewMatrix();
        m_scene.camera.projection = camera->projectionMatrix(screen.aspect());
        m_scene.camera.position = camera->transform().position();
        // The bloom image effect belongs to the camera that draws.
        for (const Bloom* bloom : lists.all<Bloom>())
            settings.bloom = settings.bloom || &bloom->gameObject() == &camera->gameObject();
    }
    m_scene.settings = settings;
}

void WorldRenderer::gatherLights(const RenderLists& lists) {
    const TableDimensions* table = lists.all<TableModel>().front();
    m_scene.lights = render::TableStage::lights(table ? *table : TableDimensions{});
    m_scene.lights.lamps.clear();
    m_scene.lights.fills.clear();
    // The content loader refuses lights beyond what is drawn; those of an object on its way out
    // no longer count, and make room for the ones that replace them.
    for (const Light* light : lists.all<Light>()) {
        if (light->gameObject().destroyRequested()) continue;
        const glm::vec3 colour = glm::vec3(light->color) * light->intensity;
        if (light->type == Light::Type::DIRECTIONAL) {
            m_scene.lights.fills.push_back({light->transform().forward(), colour});
        } else {
            render::Lamp lamp;
            lamp.position = light->transform().position();
            lamp.colour = colour;
            lamp.poolRadius = light->range;
            if (light->type == Light::Type::SPOT) {
                lamp.coneDeg = light->spotAngle;
                lamp.direction = light->transform().forward();
            }
            m_scene.lights.lamps.push_back(lamp);
        }
    }
}

void WorldRenderer::gatherMeshes(const RenderLists& lists) {
    for (const TableModel* table : lists.all<TableModel>()) stageFor(*table).addTable(m_scene);
    const render::MeshId sphere = m_meshes.at("sphere");
    for (const MeshRenderer* renderer : lists.all<MeshRenderer>()) {
        const auto mesh = m_meshes.find(renderer->mesh.name);
        if (mesh == m_meshes.end()) continue;
        const auto material = m_materials.find(renderer->material.name);
        render::MeshInstance instance;
        instance.mesh = mesh->second;
        instance.material = material == m_materials.end() ? m_defaultMaterial : material->second;
        instance.model = modelMatrix(renderer->transform());
        // The renderer shades soft shadows of spheres only.
        instance.castsShadow = renderer->castShadows && mesh->second == sphere;
        instance.isStatic = renderer->isStatic;
        m_scene.meshes.push_back(instance);
    }
}

void WorldRenderer::gatherOverlay(const RenderLists& lists) {
    for (const LineRenderer* line : lists.all<LineRenderer>()) {
        if (line->positionCount() < 2) continue;
        render::LineStrip strip;
        strip.points.reserve(static_cast<std::size_t>(line->positionCount()));
        for (int i = 0; i < line->positionCount(); ++i) strip.points.push_back(line->position(i));
        strip.startWidth = line->startWidth;
        strip.endWidth = line->endWidth;
        strip.startColour = line->startColor;
        strip.endColour = line->endColor;
        m_scene.lines.push_back(std::move(strip));
    }
    for (const ScreenTexture* picture : lists.all<ScreenTexture>()) {
        if (!picture->texture) continue;
        m_scene.quads.push_back({picture->texture->name, picture->color, picture->pixelInset});
    }
    for (const ScreenText* text : lists.all<ScreenText>()) {
        if (text->text.empty()) continue;
        m_scene.texts.push_back(
            {text->text, text->position, text->pixelHeight, text->color, alignOf(text->alignment)});
    }
}

}  // namespace Baizora
