#pragma once
// Meshes and materials, by name. The renderer resolves the names; the content loader refuses a
// name the engine knows to be missing once it keeps a list of them.
#include <string>

namespace Baizora {

struct MeshName {
    std::string name;  // empty: no mesh
};

struct MaterialName {
    std::string name;  // empty: the renderer's default look
};

}  // namespace Baizora
