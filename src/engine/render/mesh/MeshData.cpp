/*
 * Builds up indexed triangles, each method adding its vertices at the end and numbering its
 * indices from the count before them. The facing variants only choose a winding and pass on to
 * addTriangle() or addQuad(). Whatever adds geometry clears sphereRadius, as the result is no
 * longer a plain sphere.
 */
#include "engine/render/mesh/MeshData.h"

namespace Baizora::render {

void MeshData::append(const MeshData& other, const glm::mat4& transform) {
    sphereRadius = 0.0f;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling; it needs a transform
    // that can be inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        vertices.push_back(v);
    }
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

void MeshData::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    sphereRadius = 0.0f;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void MeshData::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    sphereRadius = 0.0f;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshData::addQuadFacing(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // The cross product of the diagonals points to the side from which a-b-c-d runs
    // counter-clockwise.
    const glm::vec3 geometric = glm::cross(c.position - a.position, d.position - b.position);
    if (glm::dot(geometric, a.normal + b.normal + c.normal + d.normal) >= 0.0f) {
        addQuad(a, b, c, d);
    } else {
        // Swapping b and d reverses the winding and keeps the same four corners.
        addQuad(a, d, c, b);
    }
}

void MeshData::addTriangleFacing(const Vertex& a, const Vertex& b, const Vertex& c) {
    const glm::vec3 geometric = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(geometric, a.normal + b.normal + c.normal) >= 0.0f) {
        addTriangle(a, b, c);
    } else {
        addTriangle(a, c, b);
    }
}

void MeshData::paint(const glm::vec4& colour) {
    for (Vertex& v : vertices) v.colour = colour;
}

}  // namespace Baizora::render
