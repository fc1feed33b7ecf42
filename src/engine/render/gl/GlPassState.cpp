/*
 * Sets the depth, culling, blending, offset and scissor state for a pass, turning each switch on
 * or off explicitly. The scissor rectangle itself is left to the caller.
 */
#include "engine/render/gl/GlPassState.h"

namespace Baizora::render {
namespace {

void enable(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

}  // namespace

void applyPassState(const GlPassState& state) {
    enable(GL_DEPTH_TEST, state.depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    enable(GL_CULL_FACE, state.cullBackFaces);
    glCullFace(GL_BACK);
    glFrontFace(state.frontFace);
    const GlBlend& b = state.blend;
    enable(GL_BLEND, b != kOpaque);
    if (b != kOpaque) glBlendFuncSeparate(b.sourceColour, b.destColour, b.sourceAlpha, b.destAlpha);
    enable(GL_POLYGON_OFFSET_FILL, state.pullTowardsCamera);
    // Negative values bring depth nearer, so a decal passes the test against its own surface.
    if (state.pullTowardsCamera) glPolygonOffset(-2.0f, -2.0f);
    enable(GL_SCISSOR_TEST, state.scissor);
}

}  // namespace Baizora::render
