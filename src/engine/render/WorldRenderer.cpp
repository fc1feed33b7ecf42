#include "engine/render/WorldRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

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

std::unique_ptr<WorldRenderer> WorldRenderer::create(render::RendererOptions options,
                                                     const pool::RenderCatalogue& catalogue,
                                                     std::string& error) {
    auto report = options.report;
    auto gl = render::GlRenderer::create(std::move(options), error);
    if (!gl) return nullptr;
    return std::unique_ptr<WorldRenderer>(new WorldRenderer(std::move(gl), catalogue, std::move(report)));
}

WorldRenderer::WorldRenderer(std::unique_ptr<render::GlRenderer> gl, const pool::RenderCatalogue& catalogue,
                             std::function<void(const std::string&)> report)
    : m_gl(std::move(gl)), m_report(std::move(report)), m_assets(*m_gl, catalogue) {
    const TableDimensions standard;
    m_stages.emplace_back(standard, std::make_unique<pool::TableStage>(*m_gl, standard));
    m_defaultMaterial = m_gl->addMaterial(render::Material{});
}

Renderer::NameSet WorldRenderer::meshNames() const {
    NameSet names;
    for (const auto& [name, mesh] : m_assets.meshes()) names.insert(name);
    return names;
}

Renderer::NameSet WorldRenderer::materialNames() const {
    NameSet names;
    for (const auto& [name, id] : m_assets.materials()) names.insert(name);
    return names;
}

const pool::TableStage& WorldRenderer::stageFor(const TableModel& model) {
    const TableDimensions& wanted = model;
    for (const auto& [shape, stage] : m_stages)
        if (shape == wanted) return *stage;
    m_stages.emplace_back(wanted, std::make_unique<pool::TableStage>(*m_gl, wanted));
    return *m_stages.back().second;
}

void WorldRenderer::drawFrame(World& world) {
    m_scene.meshes.clear();
    m_scene.lines.clear();
    m_scene.quads.clear();
    m_scene.texts.clear();
    gatherCamera(world);
    gatherLights(world);
    gatherMeshes(world);
    gatherOverlay(world);
    m_gl->draw(m_scene);
}

void WorldRenderer::gatherCamera(World& world) {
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
        for (const Ref<Bloom>& bloom : camera->gameObject().getComponents<Bloom>())
            settings.bloom = settings.bloom || bloom->enabled();
    }
    m_scene.settings = settings;
}

void WorldRenderer::gatherLights(World& world) {
    // The first point or spot light is the lamp over the table, the first directional one the fill.
    const TableDimensions* table = nullptr;
    for (const Ref<TableModel>& t : world.findAll<TableModel>())
        if (t->enabled()) {
            table = t.get();
            break;
        }
    m_scene.lights = pool::TableStage::lights(table ? *table : TableDimensions{});
    bool key = false, fill = false;
    for (const Ref<Light>& light : world.findAll<Light>()) {
        if (!light->enabled()) continue;
        const glm::vec3 colour = glm::vec3(light->color) * light->intensity;
        if (light->type == Light::Type::DIRECTIONAL) {
            if (fill) continue;
            fill = true;
            m_scene.lights.fillDirection = light->transform().forward();
            m_scene.lights.fillColour = colour;
        } else {
            if (key) continue;
            key = true;
            m_scene.lights.keyPosition = light->transform().position();
            m_scene.lights.keyColour = colour;
            m_scene.lights.keyPoolRadius = light->range;
        }
    }
}

void WorldRenderer::gatherMeshes(World& world) {
    for (const Ref<TableModel>& table : world.findAll<TableModel>())
        if (table->enabled()) stageFor(*table).addTable(m_scene);
    for (const Ref<MeshRenderer>& renderer : world.findAll<MeshRenderer>()) {
        if (!renderer->enabled()) continue;
        const pool::RenderAssets::Mesh* mesh = m_assets.mesh(renderer->mesh.name);
        if (!mesh) continue;
        render::MeshInstance instance;
        instance.mesh = mesh->id;
        instance.material = m_assets.material(renderer->material.name).value_or(m_defaultMaterial);
        instance.model = modelMatrix(renderer->transform());
        instance.castsShadow = castsShadow(renderer->mesh.name, *mesh, renderer->castShadows);
        instance.isStatic = renderer->isStatic;
        m_scene.meshes.push_back(instance);
    }
}

bool WorldRenderer::castsShadow(const std::string& name, const pool::RenderAssets::Mesh& mesh, bool asked) {
    if (!asked || mesh.castsShadow) return asked;
    if (m_report && m_shadowsReported.insert(name).second)
        m_report("mesh \"" + name +
                 "\": casts no shadow in the render catalogue (only spheres can); set castShadows to false "
                 "on its MeshRenderer");
    return false;
}

void WorldRenderer::gatherOverlay(World& world) {
    for (const Ref<LineRenderer>& line : world.findAll<LineRenderer>()) {
        if (!line->enabled() || line->positionCount() < 2) continue;
        render::LineStrip strip;
        strip.points.reserve(static_cast<std::size_t>(line->positionCount()));
        for (int i = 0; i < line->positionCount(); ++i) strip.points.push_back(line->position(i));
        strip.startWidth = line->startWidth;
        strip.endWidth = line->endWidth;
        strip.startColour = line->startColor;
        strip.endColour = line->endColor;
        m_scene.lines.push_back(std::move(strip));
    }
    for (const Ref<ScreenTexture>& picture : world.findAll<ScreenTexture>()) {
        if (!picture->enabled() || !picture->texture) continue;
        m_scene.quads.push_back({picture->texture->name, picture->color, picture->pixelInset});
    }
    for (const Ref<ScreenText>& text : world.findAll<ScreenText>()) {
        if (!text->enabled() || text->text.empty()) continue;
        m_scene.texts.push_back(
            {text->text, text->position, text->pixelHeight, text->color, alignOf(text->alignment)});
    }
}

}  // namespace Baizora
