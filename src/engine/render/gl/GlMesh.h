#pragma once
// A mesh uploaded to the GPU: vertex array, vertex and index buffers.
#include <array>

#include "engine/render/gl/GlHandle.h"
#include "engine/render/mesh/MeshData.h"

namespace Baizora::render {

class GlMesh {
public:
    explicit GlMesh(const MeshData& data);

    void draw() const;
    // Radius of a sphere about the local origin holding every vertex, for ordering draws.
    float boundingRadius() const { return m_radius; }
    // Above 0: a sphere of this radius about the origin, drawn traced (see MeshData).
    float sphereRadius() const { return m_sphereRadius; }
    // Corners of the box holding every vertex, in the mesh's own coordinates.
    const std::array<glm::vec3, 8>& boxCorners() const { return m_corners; }

private:
    GlVertexArray m_vao;
    GlBuffer m_vbo, m_ibo;
    GLsizei m_count = 0;
    float m_radius = 0.0f;
    float m_sphereRadius = 0.0f;
    std::array<glm::vec3, 8> m_corners{};
};

}  // namespace Baizora::render
