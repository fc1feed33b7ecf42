#pragma once
// An offscreen framebuffer: a colour image (a texture when single-sampled, so later passes can
// read it) and optionally a depth buffer, with MSAA samples when asked.
//
// Single-sampled colour is laid out blue-first, as window framebuffers are, and the renderer draws
// its targets upside down: Mesa keeps window framebuffers bottom row last, so a copy to the window
// that also turns the picture over is a plain memory copy there (about 1 ms at 1280 x 720 on
// llvmpipe) instead of a shader pass (about 10 ms).
#include <string>

#include <glm/glm.hpp>

#include "engine/render/gl/GlHandle.h"

namespace Baizora::render {

class GlTarget {
public:
    // (Re)creates the images when the size, sample count or depth need change; true if it did.
    bool ensure(glm::ivec2 size, int samples, bool depth);
    // The same for a single-sampled depth buffer alone, with no colour.
    bool ensureDepthOnly(glm::ivec2 size);
    // Draws with the depth buffer of `owner`, a single-sampled target of the same size, in place of
    // one of its own (made with `depth` false); again after either was made anew.
    void shareDepthOf(const GlTarget& owner);
    // False when the driver would not draw into the images last made; problem() says why.
    bool complete() const { return m_problem.empty(); }
    const std::string& problem() const { return m_problem; }
    void bind() const;
    GLuint framebuffer() const { return m_fbo.id(); }
    GLuint colourTexture() const { return m_texture.id(); }  // 0 when multisampled or depth alone
    glm::ivec2 size() const { return m_size; }
    // Copies the rectangle `rect` (x, y, width, height in pixels) of colour, and of depth when
    // asked, to the same place in `target` moved by `offset`, resolving samples on the way (which
    // the driver does only without an offset).
    void copyTo(const GlTarget& target, glm::ivec4 rect, bool withDepth,
                glm::ivec2 offset = glm::ivec2(0)) const;
    // Copies the rectangle `rect` of depth alone to `target`, moved by `offset`.
    void copyDepthTo(const GlTarget& target, glm::ivec4 rect, glm::ivec2 offset) const;
    // Stretches the whole colour image, smoothed, over the whole of `target`.
    void stretchColourTo(const GlTarget& target) const;
    // Copies the whole colour image into the window's framebuffer, turned the right way up.
    void presentToWindow(glm::ivec2 windowSize) const;

    // Frees the images; the next ensure() makes them again.
    void release();

private:
    // Attaches a depth buffer of the target's size and samples when it has depth, and checks it whole.
    void attachDepth();

    GlFramebuffer m_fbo;
    GlTexture m_texture;
    GlRenderbuffer m_colourBuffer, m_depthBuffer;
    std::string m_problem;
    glm::ivec2 m_size{0};
    int m_samples = -1;
    bool m_depth = false;
    bool m_colour = true;
};

}  // namespace Baizora::render
