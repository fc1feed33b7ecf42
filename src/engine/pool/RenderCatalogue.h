#pragma once
// The meshes and materials that content draws with, by name, as the content's render catalogue
// lists them: what builds each mesh and whether it casts a shadow, and the look of each material.
// Plain data; RenderAssets uploads it and RenderCatalogueFile reads it.
#include <string>
#include <variant>
#include <vector>

#include "engine/pool/mesh/CueMesh.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/MeshData.h"

namespace Baizora::pool {

// A ball: a sphere about the origin, traced per pixel (see MeshData::sphereRadius).
struct SphereShape {
    float radius = 0.5f;
    int segments = 32;
    int rings = 16;
};

using MeshShape = std::variant<SphereShape, CueDimensions>;

struct NamedMesh {
    std::string name;
    MeshShape shape;
    bool castsShadow = false;  // only a sphere can: see ShadowLimits.h
};

struct NamedMaterial {
    std::string name;
    render::Material material;
};

struct RenderCatalogue {
    std::vector<NamedMesh> meshes;
    std::vector<NamedMaterial> materials;
};

render::MeshData buildMesh(const MeshShape& shape);

}  // namespace Baizora::pool
