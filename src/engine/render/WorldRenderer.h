#pragma once
// The engine's renderer in a window: each frame it gathers the world's render components (the main
// camera, lights, mesh renderers, the table model, line renderers, screen textures and texts, fog and
// bloom) into one RenderScene and draws it with the OpenGL renderer. Its meshes and materials are
// those of the render catalogue, by the names the catalogue gives them.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/pool/RenderAssets.h"
#include "engine/pool/TableStage.h"
#include "engine/render/Image.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderer.h"

namespace Baizora {

class RenderLists;
class TableModel;

class WorldRenderer final : public Renderer {
public:
    // Needs the window's OpenGL context to be current; null with `error` set when GL cannot draw.
    static std::unique_ptr<WorldRenderer> create(render::RendererOptions options,
                                                 const pool::RenderCatalogue& catalogue, std::string& error);

    void drawFrame(World& world) override;
    NameSet meshNames() const override;
    NameSet materialNames() const override;

    // The frame as drawn so far (the GUI included once it has drawn), before it is shown.
    render::Image readFrame() const { return m_gl->readFrame(); }
    const render::FrameInfo& lastFrame() const { return m_gl->lastFrame(); }
    // The scene the last frame drew.
    const render::RenderScene& lastScene() const { return m_scene; }

private:
    WorldRenderer(std::unique_ptr<render::GlRenderer> gl, const pool::RenderCatalogue& catalogue,
                  std::function<void(const std::string&)> report);
    const pool::TableStage& stageFor(const TableModel& model);
    // The shadow flag of an instance of `mesh`; a shadow asked of a mesh that casts none is reported
    // once for that mesh.
    bool castsShadow(const std::string& name, const pool::RenderAssets::Mesh& mesh, bool asked);
    void gatherCamera(World& world, const RenderLists& lists);
    void gatherLights(const RenderLists& lists);
    void gatherMeshes(const RenderLists& lists);
    void gatherOverlay(const RenderLists& lists);

    std::unique_ptr<render::GlRenderer> m_gl;
    std::function<void(const std::string&)> m_report;
    pool::RenderAssets m_assets;
    // One stage per table shape met.
    std::vector<std::pair<TableDimensions, std::unique_ptr<pool::TableStage>>> m_stages;
    render::MaterialId m_defaultMaterial;  // for a mesh renderer with no material named
    std::set<std::string, std::less<>> m_shadowsReported;
    render::RenderScene m_scene;  // kept between frames so its lists keep their storage
};

}  // namespace Baizora
