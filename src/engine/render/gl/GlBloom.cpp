#include "engine/render/gl/GlBloom.h"

#include <algorithm>

#include "engine/render/gl/GlPassState.h"
#include "engine/render/gl/GlShaders.h"

namespace Baizora::render {
namespace {

constexpr float kThreshold = 0.8f;  // luma where glow begins: highlights and the lamp, not white paint
constexpr float kStrength = 0.8f;
constexpr int kShrink = 8;      // the glow is made at an eighth of the frame's size
constexpr float kReach = 1.0f;  // blur step in glow pixels: a glow of about 30 window pixels
constexpr int kTile = 4;        // tile side in pixels of the glow: 32 pixels of the window
constexpr int kBlurReach = 5;   // glow pixels a bright pixel's blur reaches, its bilinear fetches included

constexpr GlPassState kMakeGlow{};
constexpr GlPassState kAddGlow{.blend = GlBlend{GL_ONE, GL_ONE, GL_ONE, GL_ONE}};

}  // namespace

GlBloom::GlBloom(std::string& error) {
    m_bright = std::make_unique<GlProgram>("bloom bright", shaders::kFullscreenVertex,
                                           shaders::kBrightFragment, error);
    m_blur =
        std::make_unique<GlProgram>("bloom blur", shaders::kGlowTileVertex, shaders::kBlurFragment, error);
    m_add = std::make_unique<GlProgram>("bloom add", shaders::kBloomTileVertex, shaders::kBloomTileFragment,
                                        error);
    m_emptyVao = GlVertexArray::make();
    m_tileVao = GlVertexArray::make();
    m_tileVbo = GlBuffer::make();
    glBindVertexArray(m_tileVao.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_tileVbo.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
}

void GlBloom::update(GLuint sceneTexture, GLuint coverTexture, glm::ivec2 size) {
    // Each pass is a wait for the rasteriser threads, which costs more than its pixels on a busy
    // machine: one pass to pick out and shrink the bright parts, one to blur them where they reach.
    const glm::ivec2 small = glm::max(size / kShrink, glm::ivec2(1));
    m_a.ensure(small, 0, false);
    m_b.ensure(small, 0, false);
    applyPassState(kMakeGlow);
    glBindVertexArray(m_emptyVao.id());

    m_a.bind();
    m_bright->use();
    m_bright->set("uMap", 0);
    m_bright->set("uCover", 1);
    m_bright->set("uTexel", glm::vec2(1.0f) / glm::vec2(size));
    m_bright->set("uThreshold", kThreshold);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, coverTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // Which tiles the blur of the bright parts reaches: a small read-back of the bright image. Most
    // of a pool table's frame is dark cloth, and the blur's 25 fetches a pixel are the dearest part.
    m_readBack.resize(static_cast<std::size_t>(small.x) * static_cast<std::size_t>(small.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_a.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, small.x, small.y, GL_RGBA, GL_UNSIGNED_BYTE, m_readBack.data());
    const glm::ivec2 tiles = (small + kTile - 1) / kTile;
    std::vector<bool> lit(static_cast<std::size_t>(tiles.x) * static_cast<std::size_t>(tiles.y), false);
    for (int y = 0; y < small.y; ++y)
        for (int x = 0; x < small.x; ++x) {
            const unsigned char* p =
                &m_readBack[(static_cast<std::size_t>(y) * static_cast<std::size_t>(small.x) + x) * 4];
            if (std::max({p[0], p[1], p[2]}) == 0) continue;
            const glm::ivec2 lo = glm::max(glm::ivec2(x, y) - kBlurReach, glm::ivec2(0)) / kTile;
            const glm::ivec2 hi = glm::min(glm::ivec2(x, y) + kBlurReach, small - 1) / kTile;
            for (int ty = lo.y; ty <= hi.y; ++ty)
                for (int tx = lo.x; tx <= hi.x; ++tx) lit[static_cast<std::size_t>(ty * tiles.x + tx)] = true;
        }
    // Runs of lit tiles along each row become one quad, in glow pixels for the blur and in window
    // pixels for adding it. Row 0 of the glow is the top of the screen.
    m_tiles.clear();
    m_glowTiles.clear();
    m_covered = 0;
    const glm::vec2 scale = glm::vec2(size) / glm::vec2(small);
    for (int ty = 0; ty < tiles.y; ++ty) {
        for (int tx = 0; tx < tiles.x;) {
            if (!lit[static_cast<std::size_t>(ty * tiles.x + tx)]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < tiles.x && lit[static_cast<std::size_t>(ty * tiles.x + end)]) ++end;
            const glm::vec2 g0(static_cast<float>(tx * kTile), static_cast<float>(ty * kTile));
            const glm::vec2 g1(static_cast<float>(std::min(end * kTile, small.x)),
                               static_cast<float>(std::min((ty + 1) * kTile, small.y)));
            m_glowTiles.insert(m_glowTiles.end(), {g0, {g1.x, g0.y}, g1, g0, g1, {g0.x, g1.y}});
            const glm::vec2 p0(g0.x * scale.x, static_cast<float>(size.y) - g1.y * scale.y);
            const glm::vec2 p1(g1.x * scale.x, static_cast<float>(size.y) - g0.y * scale.y);
            m_tiles.insert(m_tiles.end(), {p0, {p1.x, p0.y}, p1, p0, p1, {p0.x, p1.y}});
            m_covered += static_cast<long long>((p1.x - p0.x) * (p1.y - p0.y));
            tx = end;
        }
    }

    // The glow beyond the lit tiles is nothing; adding reads it at their edges.
    m_b.bind();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_glowTiles.empty()) return;
    m_blur->use();
    m_blur->set("uMap", 0);
    m_blur->set("uSize", glm::vec2(small));
    m_blur->set("uStep", kReach / glm::vec2(small));
    glBindTexture(GL_TEXTURE_2D, m_a.colourTexture());
    drawTiles(m_glowTiles);
}

void GlBloom::drawTiles(const std::vector<glm::vec2>& corners) {
    glBindVertexArray(m_tileVao.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_tileVbo.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec2)), corners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
}

void GlBloom::addToWindow(glm::ivec2 size, GLuint coverTexture) {
    if (m_tiles.empty()) return;
    applyPassState(kAddGlow);
    m_add->use();
    m_add->set("uScreen", glm::vec2(size));
    m_add->set("uMap", 0);
    m_add->set("uCover", 1);
    m_add->set("uStrength", kStrength);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, coverTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_b.colourTexture());
    drawTiles(m_tiles);
}

}  // namespace Baizora::render
