/*
 * Builds the cue as a surface of revolution. The profile runs from the centre of the tip's dome,
 * along the coloured sections, to the centre of the butt end, each point holding a radius, a
 * height, a normal and a colour. makeLathe turns it about +y with the tip at the origin and the
 * butt at -length, and a last rotation lays it along z.
 */
#include "engine/pool/mesh/CueMesh.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/MeshShapes.h"

namespace Baizora::pool {

using namespace Baizora::render;

namespace {

// A section ends where the next begins, so the starts must rise strictly from 0: the slope below
// divides by their difference.
struct Section {
    float from;  // fraction of the length from the tip
    glm::vec4 colour;
};

}  // namespace

MeshData makeCue(const CueDimensions& d) {
    const glm::vec4 tip(0.16f, 0.30f, 0.55f, 1.0f), ferrule(0.93f, 0.92f, 0.88f, 1.0f);
    const glm::vec4 maple(0.86f, 0.70f, 0.48f, 1.0f), forearm(0.30f, 0.13f, 0.06f, 1.0f);
    const glm::vec4 ring(0.85f, 0.75f, 0.45f, 1.0f), wrap(0.07f, 0.07f, 0.08f, 1.0f);
    const glm::vec4 butt(0.22f, 0.08f, 0.04f, 1.0f), bumper(0.05f, 0.05f, 0.05f, 1.0f);
    const std::vector<Section> sections{{0.0f, tip},       {0.006f, ferrule}, {0.023f, maple}, {0.50f, ring},
                                        {0.505f, forearm}, {0.70f, ring},     {0.705f, wrap},  {0.90f, ring},
                                        {0.905f, butt},    {0.99f, bumper}};
    // Radius along the cue: a straight shaft taper to the joint, then a slow swell to the butt.
    auto radiusAt = [&](float f) {
        // The default sizes give 0.113 + 0.157 * 0.62, about 0.210. Both halves meet there at f =
        // 0.5, since 0.3 + 0.7 is 1, so the radius has no step.
        const float joint = d.tipRadius + (d.buttRadius - d.tipRadius) * 0.62f;
        if (f < 0.5f)
            return d.tipRadius + (joint - d.tipRadius) * (f / 0.5f) * (f / 0.5f) * 0.3f +
                   (joint - d.tipRadius) * 0.7f * (f / 0.5f);
        return joint + (d.buttRadius - joint) * (f - 0.5f) / 0.5f;
    };
    // Profile along +y (the lathe axis) from the tip's dome to the flat butt end.
    std::vector<ProfilePoint> profile;
    const float domeDepth = d.tipRadius * 0.35f;
    for (int i = 0; i <= 4; ++i) {
        const float a = glm::half_pi<float>() * static_cast<float>(i) / 4.0f;
        // The normal of an ellipse with half-axes tipRadius and domeDepth, not of a circle.
        const glm::vec2 n = glm::normalize(glm::vec2(std::sin(a) / d.tipRadius, std::cos(a) / domeDepth));
        profile.push_back({{d.tipRadius * std::sin(a), -domeDepth * (1.0f - std::cos(a))}, n, tip});
    }
    const float body = d.length - domeDepth;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const float f0 = sections[s].from;
        const float f1 = s + 1 < sections.size() ? sections[s + 1].from : 1.0f;
        const int steps = f1 - f0 > 0.1f ? 4 : 1;
        const float slope = (radiusAt(f1) - radiusAt(f0)) / ((f1 - f0) * body);
        // Both ends are included, so a boundary between sections is stored twice, once in each
        // colour, and the colours do not blend along a section.
        for (int i = 0; i <= steps; ++i) {
            const float f = f0 + (f1 - f0) * static_cast<float>(i) / static_cast<float>(steps);
            profile.push_back({{radiusAt(f), -domeDepth - f * body},
                               glm::normalize(glm::vec2(1.0f, slope)),
                               sections[s].colour});
        }
    }
    // The rim is repeated with a normal along the axis, so that the flat end is not shaded as part
    // of the side.
    profile.push_back({{radiusAt(1.0f), -d.length}, {0.0f, -1.0f}, bumper});
    profile.push_back({{0.0f, -d.length}, {0.0f, -1.0f}, bumper});
    MeshData lathe = makeLathe(profile, 14);
    // The lathe's +y axis becomes the cue's +z.
    MeshData cue;
    cue.append(lathe, glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f)));
    return cue;
}

}  // namespace Baizora::pool
