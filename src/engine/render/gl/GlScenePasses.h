#pragma once
// The passes that draw the 3D scene into the bound target: the lit meshes and traced balls, the
// ball shadows on the bed and the lines, with the meshes and materials they draw. The still layer
// decides which target each pass goes into, and where.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/render/ScreenRegion.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/GlLines.h"
#include "engine/render/gl/GlLitPrograms.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureStore.h"
#include "engine/render/mesh/MeshData.h"

namespace Baizora::render {

class GlScenePasses {
public:
    using Report = std::function<void(const std::string&)>;
    // `error` is set when a program of the usual set-up does not build on this driver.
    GlScenePasses(GlTextureStore& textures, Report report, std::string& error);

    MeshId addMesh(const MeshData& mesh);
    MaterialId addMaterial(const Material& material);

    // The camera of the frame, whose picture is `size` pixels.
    void beginFrame(const RenderScene& scene, glm::ivec2 size);
    // The target drawn into is `size` pixels and lies at `origin` in the picture (a band of it, or
    // the picture drawn smaller): the shaders' pixel measures follow it.
    void setTarget(glm::ivec2 size, glm::vec2 origin = glm::vec2(0.0f));
    // On: the moving things are drawn inside the scissor set by the caller.
    void setScissor(bool on) { m_scissor = on; }

    // Clears the bound target to the scene's background and the far depth.
    void clear(const RenderScene& scene);
    // Ready for what moves; a still layer without depth (drawn coarse) has its depth cleared.
    void beginMoving(bool clearDepth);
    // The still or the moving meshes; returns how many were drawn.
    int drawMeshes(const RenderScene& scene, bool statics);
    // Returns how many ball shadows were drawn.
    int drawShadows(const RenderScene& scene);
    void buildLines(const RenderScene& scene) { m_lines.build(scene); }
    void drawLines() { m_lines.draw(m_viewProjection, m_scissor); }

    // Where this frame's moving meshes, ball shadows and lines (as last built) fall on the targets.
    ScreenRegion movingRegion(const RenderScene& scene, glm::ivec2 size) const;

private:
    void setLighting(GlProgram& program, const RenderScene& scene);
    void useMaterial(GlProgram& program, std::uint32_t id);
    bool validMesh(const MeshInstance& m) const;
    bool shadowSquare(const RenderScene& scene, const MeshInstance& m, glm::vec4& ball, glm::vec2& lo,
                      glm::vec2& hi) const;

    GlTextureStore& m_textures;
    Report m_report;
    GlLitPrograms m_litPrograms;  // meshes and traced balls, by the lights of the frame
    std::unique_ptr<GlProgram> m_shadowProgram;
    GlLines m_lines;
    GlVertexArray m_quadVao;
    GlBuffer m_quadVbo;
    std::vector<std::unique_ptr<GlMesh>> m_meshes;
    std::vector<Material> m_materials;
    glm::mat4 m_viewProjection{1.0f};
    glm::ivec2 m_targetSize{0};
    glm::vec2 m_fragOrigin{0.0f};
    bool m_scissor = false;
};

}  // namespace Baizora::render
