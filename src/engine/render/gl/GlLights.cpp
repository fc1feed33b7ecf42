#include "engine/render/gl/GlLights.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Baizora::render {

// The program must be in use, because the setters write to the current program.
void setLightUniforms(GlProgram& p, const LightSetup& lights) {
    const std::size_t lamps = std::min(lights.lamps.size(), LightSetup::kMaxLamps);
    std::array<glm::vec3, LightSetup::kMaxLamps> position{}, colour{}, direction{};
    std::array<float, LightSetup::kMaxLamps> pool{};
    std::array<glm::vec2, LightSetup::kMaxLamps> cone{};
    for (std::size_t i = 0; i < lamps; ++i) {
        const Lamp& lamp = lights.lamps[i];
        position[i] = lamp.position;
        colour[i] = lamp.colour;
        pool[i] = lamp.poolRadius;
        direction[i] = glm::normalize(lamp.direction);
        // A spot's light fades out over the outer quarter of its cone's half angle; a point light's
        // cosines lie below any the shader meets, so nothing of it is cut.
        const float half = glm::radians(lamp.coneDeg) * 0.5f;
        // x is the cosine at the cone's edge and y where fading starts. A 60 degree cone has a
        // half angle of 30, giving cos 30 = 0.866 and cos 22.5 = 0.924.
        cone[i] =
            lamp.coneDeg > 0.0f ? glm::vec2(std::cos(half), std::cos(half * 0.75f)) : glm::vec2(-3.0f, -2.0f);
    }
    p.set("uLampPosition", std::span<const glm::vec3>(position.data(), lamps));
    p.set("uLampColour", std::span<const glm::vec3>(colour.data(), lamps));
    p.set("uLampPool", std::span<const float>(pool.data(), lamps));
    p.set("uLampDirection", std::span<const glm::vec3>(direction.data(), lamps));
    p.set("uLampCone", std::span<const glm::vec2>(cone.data(), lamps));

    const std::size_t fills = std::min(lights.fills.size(), LightSetup::kMaxFills);
    std::array<glm::vec3, LightSetup::kMaxFills> fillDirection{}, fillColour{};
    for (std::size_t i = 0; i < fills; ++i) {
        fillDirection[i] = glm::normalize(lights.fills[i].direction);
        fillColour[i] = lights.fills[i].colour;
    }
    p.set("uFillDirection", std::span<const glm::vec3>(fillDirection.data(), fills));
    p.set("uFillColour", std::span<const glm::vec3>(fillColour.data(), fills));
    p.set("uAmbient", lights.ambient);
}

// Each count comes before its list, so different mixes of lamps and fills cannot run together into
// the same sequence. One lamp and one fill append 1 + 11 + 1 + 6 + 3 = 22 floats. A new light
// field that changes the picture must be added here too.
void appendLightSignature(std::vector<float>& s, const LightSetup& l) {
    auto put = [&](const glm::vec3& v) { s.insert(s.end(), {v.x, v.y, v.z}); };
    s.push_back(static_cast<float>(l.lamps.size()));
    for (const Lamp& lamp : l.lamps) {
        put(lamp.position);
        put(lamp.colour);
        put(lamp.direction);
        s.push_back(lamp.poolRadius);
        s.push_back(lamp.coneDeg);
    }
    s.push_back(static_cast<float>(l.fills.size()));
    for (const Fill& fill : l.fills) {
        put(fill.direction);
        put(fill.colour);
    }
    put(l.ambient);
}

glm::vec3 shadowLamp(const LightSetup& l) {
    return l.lamps.empty() ? glm::vec3(0.0f, 1e4f, 0.0f) : l.lamps.front().position;
}

glm::vec3 shadowFill(const LightSetup& l) {
    return l.fills.empty() ? glm::vec3(0.0f, -1.0f, 0.0f) : glm::normalize(l.fills.front().direction);
}

int shadowQuality(const RenderScene& s) {
    // Level 1 needs a lamp and level 2 a fill as well. A setting of 2 with a lamp but no fill
    // gives 1; fills without a lamp give 0.
    const int lit = s.lights.lamps.empty() ? 0 : s.lights.fills.empty() ? 1 : 2;
    return std::clamp(s.settings.shadowQuality, 0, lit);
}

}  // namespace Baizora::render
