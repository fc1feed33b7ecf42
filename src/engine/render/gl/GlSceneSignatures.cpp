/*
 * Flattens a scene into lists of floats, in a fixed order, so that a change shows up as a
 * difference between two frames' lists. A value that is put in neither list goes unnoticed when it
 * changes, so whatever newly affects the 3D picture has to be added to the list of the layer it
 * affects.
 */
#include "engine/render/gl/GlSceneSignatures.h"

#include <algorithm>

#include "engine/render/gl/GlLights.h"

namespace Baizora::render {
namespace {

// The camera comes first in a still signature, in its first kCameraFloats values.
constexpr std::size_t kCameraFloats = 16 + 16 + 3;

}  // namespace

std::vector<float> staticSignature(const RenderScene& scene) {
    std::vector<float> s;
    auto put = [&](const float* p, std::size_t n) { s.insert(s.end(), p, p + n); };
    put(&scene.camera.view[0][0], 16);
    put(&scene.camera.projection[0][0], 16);
    put(&scene.camera.position[0], 3);
    // The viewport size comes after the 35 camera floats, so a resize does not pass for a mere
    // camera move.
    s.push_back(static_cast<float>(scene.camera.viewportSize.x));
    s.push_back(static_cast<float>(scene.camera.viewportSize.y));
    appendLightSignature(s, scene.lights);
    const RenderSettings& r = scene.settings;
    s.push_back(r.fog ? 1.0f : 0.0f);
    put(&r.fogColour[0], 3);
    s.push_back(r.fogDensity);
    s.push_back(static_cast<float>(r.msaaSamples));
    for (const MeshInstance& m : scene.meshes) {
        if (!m.isStatic) continue;
        s.push_back(static_cast<float>(m.mesh.value));
        s.push_back(static_cast<float>(m.material.value));
        put(&m.model[0][0], 16);
    }
    return s;
}

// Comparing sizes first keeps std::equal inside b. Lists of equal size must hold at least the 35
// camera floats that are skipped.
bool sameButCamera(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::equal(a.begin() + kCameraFloats, a.end(), b.begin() + kCameraFloats);
}

std::vector<float> movingSignature(const RenderScene& scene) {
    std::vector<float> s;
    auto put = [&](const float* p, std::size_t n) { s.insert(s.end(), p, p + n); };
    s.push_back(scene.lights.keyRadius);
    s.push_back(static_cast<float>(scene.settings.shadowQuality));
    s.push_back(scene.settings.smoothEdges ? 1.0f : 0.0f);
    for (const MeshInstance& m : scene.meshes) {
        if (m.isStatic) continue;
        s.push_back(static_cast<float>(m.mesh.value));
        s.push_back(static_cast<float>(m.material.value));
        s.push_back(m.castsShadow ? 1.0f : 0.0f);
        put(&m.model[0][0], 16);
    }
    for (const LineStrip& line : scene.lines) {
        // The count marks where the strip's points end, so the same floats divided differently
        // between strips do not compare equal.
        s.push_back(static_cast<float>(line.points.size()));
        for (const glm::vec3& p : line.points) put(&p[0], 3);
        s.push_back(line.startWidth);
        s.push_back(line.endWidth);
        put(&line.startColour[0], 4);
        put(&line.endColour[0], 4);
    }
    return s;
}

}  // namespace Baizora::render
