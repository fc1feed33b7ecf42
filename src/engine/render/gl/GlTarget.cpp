#include "engine/render/gl/GlTarget.h"

namespace Baizora::render {

bool GlTarget::ensure(glm::ivec2 size, int samples, bool depth) {
    if (m_fbo && size == m_size && samples == m_samples && depth == m_depth) return false;
    release();
    m_size = size;
    m_samples = samples;
    m_depth = depth;
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    if (samples > 1) {
        glGenRenderbuffers(1, &m_colourBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_colourBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colourBuffer);
    } else {
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        // An unsized format with blue-first data lets Mesa pick the window's blue-first layout.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    }
    if (depth) {
        glGenRenderbuffers(1, &m_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        if (samples > 1) {
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
    }
    return true;
}

void GlTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glViewport(0, 0, m_size.x, m_size.y);
}

void GlTarget::copyTo(const GlTarget& target, glm::ivec4 rect, bool withDepth) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.m_fbo);
    const GLbitfield mask =
        GL_COLOR_BUFFER_BIT | (withDepth && m_depth && target.m_depth ? GL_DEPTH_BUFFER_BIT : 0u);
    const glm::ivec2 end(rect.x + rect.z, rect.y + rect.w);
    glBlitFramebuffer(rect.x, rect.y, end.x, end.y, rect.x, rect.y, end.x, end.y, mask, GL_NEAREST);
}

void GlTarget::stretchColourTo(const GlTarget& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.m_fbo);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, target.m_size.x, target.m_size.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

void GlTarget::presentToWindow(glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, windowSize.y, windowSize.x, 0, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void GlTarget::release() {
    if (m_depthBuffer) glDeleteRenderbuffers(1, &m_depthBuffer);
    if (m_colourBuffer) glDeleteRenderbuffers(1, &m_colourBuffer);
    if (m_texture) glDeleteTextures(1, &m_texture);
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    m_fbo = m_texture = m_colourBuffer = m_depthBuffer = 0;
}

}  // namespace Baizora::render
