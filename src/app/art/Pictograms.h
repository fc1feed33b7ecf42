// The HUD's pictograms as signed distances (pixels, negative inside), drawn about a centre `c`
// at a scale `s` of 1 for a 128-pixel button.
#pragma once

#include "art/Shapes.h"

namespace Baizora::Art {

float pauseDistance(vec2 p, vec2 c, float s);
float viewDistance(vec2 p, vec2 c, float s);  // the change of view: an eye
float resumeDistance(vec2 p, vec2 c, float s);
float restartDistance(vec2 p, vec2 c, float s);
float homeDistance(vec2 p, vec2 c, float s);
float speakerDistance(vec2 p, vec2 c, float s, bool on);

}  // namespace Baizora::Art
