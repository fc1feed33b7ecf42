#pragma once
// The engine's renderer in a window: each frame it gathers the world's render components (the main
// camera, lights, mesh renderers, the table model, line renderers, screen textures and texts, fog and
// bloom) into one RenderScene and draws it with the OpenGL renderer. Meshes and materials come from
// the table stage: meshes "sphere" (radius 0.5) and "cue" (tip at the origin, pointing along +z),
// materials "ball0" (the cue ball) to "ball15" and "cue".
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/TableStage.h"
#include "engine/render/gl/GlRenderer.h"

namespace Baizora {

class RenderLists;
class TableModel;

class WorldRenderer final : public Renderer {
public:
    // Needs the window's OpenGL context to be current; null with `error` set when GL cannot draw.
    static std::unique_ptr<WorldRenderer> create(render::RendererOptions options, std::string& error);

    void drawFrame(World& world) override;
    NameSet meshNames() const override;
    NameSet materialNames() const override;

    // The frame as drawn so far (the GUI included once it has drawn), before it is shown.
    render::Image readFrame() const { return m_gl->readFrame(); }
    const render::FrameInfo& lastFrame() const { return m_gl->lastFrame(); }
    // The scene the last frame drew.
    const render::RenderScene& lastScene() const { return m_scene; }

private:
    explicit WorldRenderer(std::unique_ptr<render::GlRenderer> gl);
    const render::TableStage& stageFor(const TableModel& model);
    void gatherCamera(World& world, const RenderLists& lists);
    void gatherLights(const RenderLists& lists);
    void gatherMeshes(const RenderLists& lists);
    void gatherOverlay(const RenderLists& lists);

    std::unique_ptr<render::GlRenderer> m_gl;
    // One stage per table shape met; the first, of the default shape, also gives balls and cue.
    std::vector<std::pair<TableDimensions, std::unique_ptr<render::TableStage>>> m_stages;
    std::map<std::string, render::MeshId, std::less<>> m_meshes;
    std::map<std::string, render::MaterialId, std::less<>> m_materials;
    render::MaterialId m_defaultMaterial;  // for a mesh renderer with no material named
    render::RenderScene m_scene;           // kept between frames so its lists keep their storage
};

}  // namespace Baizora
