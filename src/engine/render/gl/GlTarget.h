#pragma once
// An offscreen framebuffer: a colour image (a texture when single-sampled, so later passes can
// read it) and optionally a depth buffer, with MSAA samples when asked.
#include <glm/glm.hpp>

#include "engine/render/gl/GlApi.h"

namespace Baizora::render {

class GlTarget {
public:
    GlTarget() = default;
    ~GlTarget() { release(); }
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    // (Re)creates the images when the size, sample count or depth need change; true if it did.
    bool ensure(glm::ivec2 size, int samples, bool depth);
    void bind() const;
    GLuint framebuffer() const { return m_fbo; }
    GLuint colourTexture() const { return m_texture; }  // 0 when multisampled
    glm::ivec2 size() const { return m_size; }
    // Copies colour (and depth when both have it) into `target`, or the window's framebuffer for
    // 0, resolving samples on the way.
    void blitTo(GLuint target, glm::ivec2 targetSize, bool withDepth) const;

private:
    void release();
    GLuint m_fbo = 0, m_texture = 0, m_colourBuffer = 0, m_depthBuffer = 0;
    glm::ivec2 m_size{0};
    int m_samples = -1;
    bool m_depth = false;
};

}  // namespace Baizora::render
