/*
 * Makes and checks an offscreen framebuffer, then copies pixels from it to other targets or to the
 * window. ensure() and ensureDepthOnly() set up the colour side and leave the new framebuffer
 * bound; attachDepth() relies on that binding to add the depth buffer and check the whole. The
 * outcome is kept as text in m_problem, where an empty string means complete. The copies change
 * the read and draw bindings and do not put them back, so a target has to be bound again before it
 * is drawn into.
 */
#include "engine/render/gl/GlTarget.h"

namespace Baizora::render {
namespace {

// Empty when `status` is complete, else what a report line should say about the target.
std::string incompleteness(GLenum status, glm::ivec2 size, int samples) {
    if (status == GL_FRAMEBUFFER_COMPLETE) return {};
    const char* why = "not complete";
    switch (status) {
        case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT:
            why = "an attachment is incomplete";
            break;
        case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT:
            why = "it has no attachment";
            break;
        case GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE:
            why = "its attachments differ in samples";
            break;
        case GL_FRAMEBUFFER_UNSUPPORTED:
            why = "the driver does not take these formats";
            break;
        case GL_FRAMEBUFFER_UNDEFINED:
            why = "no framebuffer is bound";
            break;
        default:
            break;
    }
    // A 1280 x 720 target with 4 samples reads "offscreen target 1280 x 720, 4 samples: ..."; at 1
    // sample or fewer the sample part is left out.
    return "offscreen target " + std::to_string(size.x) + " x " + std::to_string(size.y) +
           (samples > 1 ? ", " + std::to_string(samples) + " samples" : std::string()) + ": " + why;
}

}  // namespace

bool GlTarget::ensure(glm::ivec2 size, int samples, bool depth) {
    // An unchanged request keeps the images, even incomplete ones, so their problem stays on
    // record. The comparison is exact: 0 and 1 samples both make a texture, yet going from one to
    // the other rebuilds it.
    if (m_fbo && m_colour && size == m_size && samples == m_samples && depth == m_depth) return false;
    release();
    m_size = size;
    m_samples = samples;
    m_depth = depth;
    m_colour = true;
    m_fbo = GlFramebuffer::make();
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo.id());
    if (samples > 1) {
        m_colourBuffer = GlRenderbuffer::make();
        glBindRenderbuffer(GL_RENDERBUFFER, m_colourBuffer.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colourBuffer.id());
    } else {
        m_texture = GlTexture::make();
        glBindTexture(GL_TEXTURE_2D, m_texture.id());
        // An unsized format, so the driver may pick the window's own layout (see kTargetPixelFormat).
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, kTargetPixelFormat, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter reads mipmaps; with level 0 alone the texture would then be
        // incomplete for sampling.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.id(), 0);
    }
    attachDepth();
    return true;
}

bool GlTarget::ensureDepthOnly(glm::ivec2 size) {
    if (m_fbo && !m_colour && size == m_size) return false;
    release();
    m_size = size;
    m_samples = 0;
    m_depth = true;
    m_colour = false;
    m_fbo = GlFramebuffer::make();
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo.id());
    // No colour image is attached, so neither the draw nor the read buffer may name one.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    attachDepth();
    return true;
}

void GlTarget::attachDepth() {
    if (m_depth) {
        // 16 bits would take half the memory, but lose the rails' sights and fray the pockets'
        // rims in the view from above.
        m_depthBuffer = GlRenderbuffer::make();
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer.id());
        // Depth must have the same sample count as colour, or the framebuffer is incomplete.
        if (m_samples > 1) {
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_DEPTH_COMPONENT24, m_size.x,
                                             m_size.y);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_size.x, m_size.y);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer.id());
    }
    // Reached without depth too, because this is the last step of both ensure methods.
    m_problem = incompleteness(glCheckFramebufferStatus(GL_FRAMEBUFFER), m_size, m_samples);
}

// Only the attachment changes: m_depth stays false on a target made without depth, so copyTo()
// leaves depth out for it even when asked, while copyDepthTo() does not consult m_depth.
void GlTarget::shareDepthOf(const GlTarget& owner) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, owner.m_depthBuffer.id());
    m_problem = incompleteness(glCheckFramebufferStatus(GL_FRAMEBUFFER), m_size, m_samples);
}

void GlTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo.id());
    glViewport(0, 0, m_size.x, m_size.y);
}

void GlTarget::copyTo(const GlTarget& target, glm::ivec4 rect, bool withDepth, glm::ivec2 offset) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.m_fbo.id());
    const GLbitfield mask =
        GL_COLOR_BUFFER_BIT | (withDepth && m_depth && target.m_depth ? GL_DEPTH_BUFFER_BIT : 0u);
    // Blits take corners, not sizes: rect (10, 20, 30, 40) ends at (40, 60), and with offset (0,
    // -20) it lands on (10, 0) to (40, 40). The filter is GL_NEAREST because GL accepts no other
    // once depth is copied.
    const glm::ivec2 end(rect.x + rect.z, rect.y + rect.w);
    glBlitFramebuffer(rect.x, rect.y, end.x, end.y, rect.x + offset.x, rect.y + offset.y, end.x + offset.x,
                      end.y + offset.y, mask, GL_NEAREST);
}

void GlTarget::copyDepthTo(const GlTarget& target, glm::ivec4 rect, glm::ivec2 offset) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.m_fbo.id());
    const glm::ivec2 end(rect.x + rect.z, rect.y + rect.w);
    glBlitFramebuffer(rect.x, rect.y, end.x, end.y, rect.x + offset.x, rect.y + offset.y, end.x + offset.x,
                      end.y + offset.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void GlTarget::stretchColourTo(const GlTarget& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.m_fbo.id());
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, target.m_size.x, target.m_size.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

void GlTarget::presentToWindow(glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The destination's y runs from windowSize.y down to 0, which turns the picture over: in a
    // window 720 high, the target's row 0 lands in row 719.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, windowSize.y, windowSize.x, 0, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

// Size and flags keep their old values; it is the empty m_fbo that makes the next ensure()
// rebuild. With m_problem cleared, complete() answers true until the images are made and checked
// again.
void GlTarget::release() {
    m_depthBuffer.reset();
    m_colourBuffer.reset();
    m_texture.reset();
    m_fbo.reset();
    m_problem.clear();
}

}  // namespace Baizora::render
