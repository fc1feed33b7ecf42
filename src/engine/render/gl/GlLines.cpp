/*
 * Widens line strips into camera-facing ribbons on the CPU and draws them all with one call.
 * build() makes the triangles from the frame's camera and has to run before the other two: draw()
 * uploads and draws what it left, and addTo() hands the same quads to a screen region. All three
 * share the vertex list, six vertices a segment in a fixed order.
 */
#include "engine/render/gl/GlLines.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/render/gl/GlPassState.h"
#include "engine/render/gl/GlShaders.h"

namespace Baizora::render {
namespace {

// Lines lie over the solids and hide nothing. Targets are drawn turned over: front faces wind clockwise.
constexpr GlPassState kLines{.depthTest = true, .depthWrite = false, .frontFace = GL_CW, .blend = kBlendOver};

}  // namespace

GlLines::GlLines(std::string& error)
    : m_program(std::make_unique<GlProgram>("line", shaders::kLineVertex, shaders::kLineFragment, error)),
      m_vao(GlVertexArray::make()),
      m_vbo(GlBuffer::make()) {
    // Each attribute takes the buffer bound when it is described, so the buffer is bound first;
    // the vertex array then remembers the layout for draw().
    glBindVertexArray(m_vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, side)));
    glBindVertexArray(0);
}

void GlLines::build(const RenderScene& s) {
    m_vertices.clear();
    const int pixelsHigh = std::max(s.camera.viewportSize.y, 1);
    for (const LineStrip& line : s.lines) {
        const std::size_t n = line.points.size();
        // A single point has no segment, and with no points n - 1 below would wrap round.
        if (n < 2) continue;
        std::vector<float> along(n, 0.0f);
        for (std::size_t i = 1; i < n; ++i)
            along[i] = along[i - 1] + glm::length(line.points[i] - line.points[i - 1]);
        // Held above zero for strips whose points all coincide, which would otherwise divide 0 by
        // 0.
        const float total = std::max(along[n - 1], 1e-6f);
        auto edge = [&](std::size_t i, float side) {
            const glm::vec3 p = line.points[i];
            // The direction runs from the point before to the point after, so both segments at a
            // joint get the same corners and leave no gap. Of three points, the middle one uses
            // points[2] - points[0]; the ends use their one neighbour.
            const glm::vec3 dir = line.points[std::min(i + 1, n - 1)] - line.points[i == 0 ? 0 : i - 1];
            // Square to both the line and the way to the camera. Where the line points straight at
            // the camera this is zero, and the ribbon has no width there.
            glm::vec3 across = glm::cross(dir, s.camera.position - p);
            const float len = glm::length(across);
            across = len > 1e-6f ? across / len : glm::vec3(0.0f);
            const float f = along[i] / total;
            const float half = 0.5f * (line.startWidth + (line.endWidth - line.startWidth) * f);
            // A pixel more each way, for the shader's smoothing to fade into.
            const float depth = std::max(-(s.camera.view * glm::vec4(p, 1.0f)).z, 1e-3f);
            // The size of one pixel at this depth, under a perspective projection: depth 10,
            // projection[1][1] 2 and 1000 pixels give 20 / 2000 = 0.01.
            const float pixel = 2.0f * depth / (s.camera.projection[1][1] * static_cast<float>(pixelsHigh));
            const float reach = half + pixel;
            // The side value passes 1 on the added pixel: half 0.02 and pixel 0.01 reach 0.03,
            // which gives 1.5.
            return Vertex{p + across * (side * reach), glm::mix(line.startColour, line.endColour, f),
                          side * reach / std::max(half, 1e-6f)};
        };
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const Vertex a = edge(i, -1.0f), b = edge(i, 1.0f), c = edge(i + 1, 1.0f), d = edge(i + 1, -1.0f);
            m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
        }
    }
}

void GlLines::draw(const glm::mat4& viewProjection, bool scissor) {
    if (m_vertices.empty()) return;
    m_program->use();
    m_program->set("uViewProjection", viewProjection);
    GlPassState state = kLines;
    state.scissor = scissor;
    applyPassState(state);
    glBindVertexArray(m_vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
}

void GlLines::addTo(ScreenRegion& region, const glm::mat4& viewProjection) const {
    for (std::size_t i = 0; i + 6 <= m_vertices.size(); i += 6) {
        // Vertices 0, 1, 2 and 5 are a, b, c and d of build(), in order round the quad; 3 and 4
        // repeat a and c.
        const std::array<glm::vec3, 4> quad{m_vertices[i].position, m_vertices[i + 1].position,
                                            m_vertices[i + 2].position, m_vertices[i + 5].position};
        region.addConvex(viewProjection, quad);
    }
}

}  // namespace Baizora::render
