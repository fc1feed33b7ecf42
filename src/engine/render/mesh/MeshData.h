#pragma once
// Triangles of one mesh as the renderer uploads them: positions, normals, texture coordinates and
// vertex colours (multiplied with the material), counter-clockwise front faces.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Baizora::render {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 colour{1.0f};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Above 0 the mesh is a sphere of this radius about the origin (made by makeSphere): the
    // renderer traces it per pixel instead of drawing its triangles. Other changes clear it.
    float sphereRadius = 0.0f;

    // Adds `other` moved by `transform` (normals follow it).
    void append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));
    // Adds a triangle of the three given vertices; the winding is as given.
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    // Adds the quad a-b-c-d (counter-clockwise seen from its front) as two triangles.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // Adds a quad or triangle wound so that its front faces the way its vertex normals point,
    // whatever order the profile or path that produced it had.
    void addQuadFacing(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void addTriangleFacing(const Vertex& a, const Vertex& b, const Vertex& c);
    // Gives every vertex this colour.
    void paint(const glm::vec4& colour);
};

}  // namespace Baizora::render
