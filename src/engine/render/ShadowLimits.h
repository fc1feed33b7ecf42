#pragma once
// The one statement of what the renderer's shadows can be. The shadow pass draws analytic soft
// shadows: a sphere (a mesh made by makeSphere, traced per pixel) darkens the plane y = 0, the
// table's bed, from the lamp and the fill, while its centre is at most kShadowReachRadii of its
// radius above that plane. Nothing else casts a shadow and nothing else receives one; content that
// names another caster is refused where the named meshes are read, and a MeshRenderer asking for
// the shadow of a mesh that casts none is reported once.
#include "engine/render/mesh/MeshData.h"

namespace Baizora::render {

inline constexpr float kShadowPlaneY = 0.0f;
inline constexpr float kShadowReachRadii = 6.0f;

inline bool castsShadow(const MeshData& mesh) {
    return mesh.sphereRadius > 0.0f;
}

}  // namespace Baizora::render
