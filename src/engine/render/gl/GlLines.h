#pragma once
// The scene's line strips (the aiming line and the like): widened into camera-facing ribbons each
// frame, drawn over the solids with their long edges smoothed, and told to the still layer by where
// they fall on the picture.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderScene.h"
#include "engine/render/ScreenRegion.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/GlProgram.h"

namespace Baizora::render {

class GlLines {
public:
    // `error` is set when the line program does not build on this driver.
    explicit GlLines(std::string& error);

    void build(const RenderScene& scene);
    // The ribbons last built, inside the scissor when `scissor` is on.
    void draw(const glm::mat4& viewProjection, bool scissor);
    void addTo(ScreenRegion& region, const glm::mat4& viewProjection) const;

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec4 colour;
        float side;  // -1 on one true long edge, 1 on the other; beyond them on the pixel added
    };

    std::unique_ptr<GlProgram> m_program;
    GlVertexArray m_vao;
    GlBuffer m_vbo;
    std::vector<Vertex> m_vertices;  // six a segment: two triangles
};

}  // namespace Baizora::render
