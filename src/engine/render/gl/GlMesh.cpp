/*
 * Measures a mesh on the CPU and uploads it to static buffers. The bounds are taken in one pass
 * over the vertices, and the vertex array then records buffers and layout, so drawing needs only
 * that one binding. The caller sets the program and pass state.
 */
#include "engine/render/gl/GlMesh.h"

#include <cstddef>

namespace Baizora::render {

GlMesh::GlMesh(const MeshData& data)
    : m_count(static_cast<GLsizei>(data.indices.size())), m_sphereRadius(data.sphereRadius) {
    // Inverted limits let the first vertex set both ends; an empty mesh gets a box collapsed at
    // the origin.
    glm::vec3 lo(data.vertices.empty() ? 0.0f : 1e30f), hi(data.vertices.empty() ? 0.0f : -1e30f);
    for (const Vertex& v : data.vertices) {
        m_radius = std::max(m_radius, glm::length(v.position));
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    for (int i = 0; i < 8; ++i)
        m_corners[static_cast<std::size_t>(i)] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y,
                                                  i & 4 ? hi.z : lo.z};
    m_vao = GlVertexArray::make();
    m_vbo = GlBuffer::make();
    m_ibo = GlBuffer::make();
    glBindVertexArray(m_vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be bound already and stay bound until
    // the upload is done.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, colour));
    glBindVertexArray(0);
}

void GlMesh::draw() const {
    glBindVertexArray(m_vao.id());
    glDrawElements(GL_TRIANGLES, m_count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Baizora::render
