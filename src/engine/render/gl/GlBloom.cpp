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
constexpr int kInvisible = 1;   // a glow of 1/255 adds less than a step of 8-bit colour

constexpr GlPassState kMakeGlow{};
constexpr GlPassState kAddGlow{.blend = GlBlend{GL_ONE, GL_ONE, GL_ONE, GL_ONE}};

}  // namespace

GlBloom::GlBloom(std::string& error) {
    m_bright = std::make_unique<GlProgram>("bloom bright", shaders::kFullscreenVertex,
                                           shaders::kBrightFragment, error);
    m_blur =
        std::make_unique<GlProgram>("bloom blur", shaders::kFullscreenVertex, shaders::kBlurFragment, error);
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
    // machine: one pass to pick out and shrink the bright parts, one to blur them.
    const glm::ivec2 small = glm::max(size / kShrink, glm::ivec2(1));
    m_a.ensure(small, 0, false);
    m_b.ensure(small, 0, false);
    applyPassState(kMakeGlow);
    glBindVertexArray(m_emptyVao.id());
    glActiveTexture(GL_TEXTURE0);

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

    m_b.bind();
    m_blur->use();
    m_blur->set("uMap", 0);
    m_blur->set("uStep", kReach / glm::vec2(small));
    glBindTexture(GL_TEXTURE_2D, m_a.colourTexture());
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // Which tiles hold any glow worth adding: a small read-back of the glow image.
    m_readBack.resize(static_cast<std::size_t>(small.x) * static_cast<std::size_t>(small.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_b.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, small.x, small.y, GL_RGBA, GL_UNSIGNED_BYTE, m_readBack.data());
    const glm::ivec2 tiles = (small + kTile - 1) / kTile;
    std::vector<bool> lit(static_cast<std::size_t>(tiles.x) * static_cast<std::size_t>(tiles.y), false);
    for (int y = 0; y < small.y; ++y)
        for (int x = 0; x < small.x; ++x) {
            const unsigned char* p =
                &m_readBack[(static_cast<std::size_t>(y) * static_cast<std::size_t>(small.x) + x) * 4];
            if (std::max({p[0], p[1], p[2]}) > kInvisible)
                lit[static_cast<std::size_t>(y / kTile * tiles.x + x / kTile)] = true;
        }
    // Runs of lit tiles along each row become one quad. Row 0 of the glow is the top of the screen.
    m_tiles.clear();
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
            const glm::vec2 p0(static_cast<float>(tx * kTile) * scale.x,
                               static_cast<float>(size.y) -
                                   static_cast<float>(std::min((ty + 1) * kTile, small.y)) * scale.y);
            const glm::vec2 p1(static_cast<float>(std::min(end * kTile, small.x)) * scale.x,
                               static_cast<float>(size.y) - static_cast<float>(ty * kTile) * scale.y);
            m_tiles.insert(m_tiles.end(), {p0, {p1.x, p0.y}, p1, p0, p1, {p0.x, p1.y}});
            m_covered += static_cast<long long>((p1.x - p0.x) * (p1.y - p0.y));
            tx = end;
        }
    }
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
    glBindVertexArray(m_tileVao.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_tileVbo.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_tiles.size() * sizeof(glm::vec2)), m_tiles.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_tiles.size()));
}

}  // namespace Baizora::render
