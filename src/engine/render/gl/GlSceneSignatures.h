#pragma once
// What the cached still layer and the moving rest of the 3D picture each depend on, flattened so
// that "unchanged" is one comparison of two lists.
#include <vector>

#include "engine/render/RenderScene.h"

namespace Baizora::render {

// The camera, the lights, the settings the still meshes are drawn with, and the still meshes.
std::vector<float> staticSignature(const RenderScene& scene);

// True when two still signatures differ in nothing but the camera.
bool sameButCamera(const std::vector<float>& a, const std::vector<float>& b);

// Everything else that the 3D picture depends on: what moves, and the settings only it uses.
std::vector<float> movingSignature(const RenderScene& scene);

}  // namespace Baizora::render
