#pragma once
// The fixed-function state a pass draws with, declared whole where the pass is written and set
// by one call, so no pass depends on what the one before it left behind.
#include "engine/render/gl/GlApi.h"

namespace Baizora::render {

struct GlBlend {
    GLenum sourceColour, destColour, sourceAlpha, destAlpha;
    bool operator==(const GlBlend&) const = default;
};

// What is drawn replaces what is there: blending is off.
inline constexpr GlBlend kOpaque{GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};

// Incoming colour laid over what is there by its alpha.
inline constexpr GlBlend kBlendOver{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_ALPHA};

struct GlPassState {
    bool depthTest = false;  // less than or equal passes, so passes over the same surfaces agree
    bool depthWrite = true;
    bool cullBackFaces = false;
    GLenum frontFace = GL_CCW;
    GlBlend blend = kOpaque;
    bool pullTowardsCamera = false;  // a polygon offset, for decals lying on a surface
    bool scissor = false;
};

// The state every pass leaves for code drawn after the renderer (and GL's own defaults).
inline constexpr GlPassState kDefaultPassState{};

void applyPassState(const GlPassState& state);

}  // namespace Baizora::render
