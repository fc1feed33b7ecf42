/*
 * Turns a quality level into render settings, clamping it first, so 5 acts as 2 and -1 as 0.
 */
#include <algorithm>

#include "engine/render/RenderScene.h"

namespace Baizora::render {

RenderSettings RenderSettings::forQuality(int level) {
    RenderSettings s;
    level = std::clamp(level, 0, 2);
    s.fog = level >= 1;
    s.bloom = level == 2;
    s.msaaSamples = level == 2 ? 4 : 0;
    s.smoothEdges = level >= 1;
    s.shadowQuality = level;
    return s;
}

}  // namespace Baizora::render
