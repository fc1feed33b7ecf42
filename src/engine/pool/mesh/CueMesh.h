#pragma once
// A pool cue: leather tip, white ferrule, tapered maple shaft, dark forearm, wrapped handle and
// butt, coloured by vertex colours. Its tip is at the origin and it points along +z (the butt lies
// toward -z). Sizes in world units (one ball diameter, 57.15 mm).
#include "engine/render/mesh/MeshData.h"

namespace Baizora::pool {

struct CueDimensions {
    float length = 25.6f;      // 58 inches
    float tipRadius = 0.113f;  // 13 mm tip
    float buttRadius = 0.27f;  // 31 mm butt
};

render::MeshData makeCue(const CueDimensions& dims = {});

}  // namespace Baizora::pool
