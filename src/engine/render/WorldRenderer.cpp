/*
 * Turns a world's components into one scene per frame and hands it to the OpenGL renderer.
 * drawFrame empties the scene's lists, then fills in camera and settings, lights, meshes and
 * overlay from the world's RenderLists before the single draw call. Meshes and materials are
 * looked up by name in the assets built at construction, while table geometry comes from stages
 * made on demand, one per set of dimensions. The scene outlives the call, so whatever a gather
 * step does not overwrite carries over from the frame before.
 */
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

// Scales first, then turns, then moves. With scale 2, a quarter turn about +y and position (5, 0,
// 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (5, 0, -2).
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
    // Copied before the options are moved away below; afterwards the callback could no longer be
    // relied on there.
    auto report = options.report;
    auto gl = render::GlRenderer::create(std::move(options), error);
    if (!gl) return nullptr;
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<WorldRenderer>(new WorldRenderer(std::move(gl), catalogue, std::move(report)));
}

// The assets upload through *m_gl, so m_gl must stay declared before m_assets in the class:
// members are initialised in declaration order, whatever the order written here.
WorldRenderer::WorldRenderer(std::unique_ptr<render::GlRenderer> gl, const pool::RenderCatalogue& catalogue,
                             std::function<void(const std::string&)> report)
    : m_gl(std::move(gl)), m_report(std::move(report)), m_assets(*m_gl, catalogue) {
    // The standard table is built up front, so meeting one in a frame costs no mesh building then.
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

// Compares dimensions exactly, so the slightest change to a model builds another stage, and stages
// are kept as long as the renderer. The reference returned survives later growth of the vector,
// because the stage itself lives on the heap.
const pool::TableStage& WorldRenderer::stageFor(const TableModel& model) {
    const TableDimensions& wanted = model;
    for (const auto& [shape, stage] : m_stages)
        if (shape == wanted) return *stage;
    m_stages.emplace_back(wanted, std::make_unique<pool::TableStage>(*m_gl, wanted));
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
    // The quality preset comes first, since fog and bloom then override what it chose.
    render::RenderSettings settings = render::RenderSettings::forQuality(world.graphics().qualityLevel());
    settings.fog = world.graphics().fog;
    settings.bloom = false;
    // With no main camera the matrices and position of the last frame stay in place and bloom is
    // off.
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
    // The stage's lights supply what the components do not, such as the ambient light; its lamps
    // and fills are dropped for those of the world. Only the first table counts, and standard
    // dimensions stand in when there is none.
    m_scene.lights = pool::TableStage::lights(table ? *table : TableDimensions{});
    m_scene.lights.lamps.clear();
    m_scene.lights.fills.clear();
    // The content loader refuses lights beyond what is drawn; those of an object on its way out
    // no longer count, and make room for the ones that replace them.
    for (const Light* light : lists.all<Light>()) {
        if (light->gameObject().destroyRequested()) continue;
        // Intensity is folded into the colour, so 0.5 at intensity 2 arrives as 1.0; the alpha is
        // dropped.
        const glm::vec3 colour = glm::vec3(light->color) * light->intensity;
        if (light->type == Light::Type::DIRECTIONAL) {
            m_scene.lights.fills.push_back({light->transform().forward(), colour});
        } else {
            render::Lamp lamp;
            lamp.position = light->transform().position();
            lamp.colour = colour;
            lamp.poolRadius = light->range;
            // Other lamps keep the default cone and direction of render::Lamp.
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
    for (const MeshRenderer* renderer : lists.all<MeshRenderer>()) {
        const pool::RenderAssets::Mesh* mesh = m_assets.mesh(renderer->mesh.name);
        // A name the catalogue lacks draws nothing, while an unknown material below still draws,
        // with the default one.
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
    // Settles both quiet cases at once: false when no shadow was asked, true when it was and the
    // mesh can cast it.
    if (!asked || mesh.castsShadow) return asked;
    // The insertion succeeds just the first time a name is seen, which keeps the message from
    // repeating each frame. The callback is tested first, so without one no name is recorded.
    if (m_report && m_shadowsReported.insert(name).second)
        m_report("mesh \"" + name +
                 "\": casts no shadow in the render catalogue (only spheres can); set castShadows to false "
                 "on its MeshRenderer");
    return false;
}

void WorldRenderer::gatherOverlay(const RenderLists& lists) {
    for (const LineRenderer* line : lists.all<LineRenderer>()) {
        // A strip needs two points to span a segment.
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
        // Passes the texture's name rather than its pixels; the GL renderer has to resolve it.
        m_scene.quads.push_back({picture->texture->name, picture->color, picture->pixelInset});
    }
    for (const ScreenText* text : lists.all<ScreenText>()) {
        if (text->text.empty()) continue;
        m_scene.texts.push_back(
            {text->text, text->position, text->pixelHeight, text->color, alignOf(text->alignment)});
    }
}

}  // namespace Baizora
