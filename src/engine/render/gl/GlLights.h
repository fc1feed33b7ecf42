#pragma once
// A frame's lights as the shaders take them: the lighting uniforms of the mesh and ball shaders, and
// the lamp and fill the ball shadows fall from.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderScene.h"
#include "engine/render/gl/GlProgram.h"

namespace Baizora::render {

// Every lamp and fill of `lights` into the arrays of the lighting shader (see kLighting) made for
// their number, and the ambient. Lights beyond LightSetup's limits, which the content loader
// refuses, are left out.
void setLightUniforms(GlProgram& program, const LightSetup& lights);

// Appends every value of `lights` that the picture depends on, to tell an unchanged set-up.
void appendLightSignature(std::vector<float>& signature, const LightSetup& lights);

// Ball shadows fall from the first lamp and the first fill. Without a lamp a ball keeps only its
// contact shade, under its foot (as from a lamp far overhead); without a fill, the fill's shadow is
// left out.
glm::vec3 shadowLamp(const LightSetup& lights);
glm::vec3 shadowFill(const LightSetup& lights);  // the way its light travels, unit length
// The shadow quality a frame can have: the setting's, held down to the lights there are.
int shadowQuality(const RenderScene& scene);

}  // namespace Baizora::render
