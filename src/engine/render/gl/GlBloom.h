#pragma once
// The bloom image effect: bright parts of the frame, blurred at a quarter of its size, added back
// onto the window only where the glow reaches (a frame of a pool table is mostly dark cloth, and a
// full-screen pass costs as much as the rest of the frame on a software rasteriser).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTarget.h"

namespace Baizora::render {

class GlBloom {
public:
    explicit GlBloom(std::string& error);

    // Makes the glow of `sceneTexture` (`size` pixels, drawn upside down like every target) and
    // finds the tiles of the screen it reaches. The scene holds `coverTexture` blended over it (the
    // screen's pictures and texts, premultiplied, the right way up), which does not glow.
    void update(GLuint sceneTexture, GLuint coverTexture, glm::ivec2 size);
    // Adds the last glow made to the window's framebuffer, which must be bound, under the cover.
    void addToWindow(glm::ivec2 size, GLuint coverTexture);
    // Pixels of the window the glow was added to, for frame statistics.
    long long coveredPixels() const { return m_covered; }

private:
    void drawTiles(const std::vector<glm::vec2>& corners);

    std::unique_ptr<GlProgram> m_bright, m_blur, m_add;
    GlTarget m_a, m_b;
    GlVertexArray m_emptyVao, m_tileVao;
    GlBuffer m_tileVbo;
    std::vector<glm::vec2> m_tiles;      // triangles in window pixels
    std::vector<glm::vec2> m_glowTiles;  // the same in pixels of the glow
    std::vector<unsigned char> m_readBack;
    long long m_covered = 0;
};

}  // namespace Baizora::render
