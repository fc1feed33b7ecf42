/*
 * Builds a shape's mesh by the alternative it holds; one added to MeshShape without its own branch
 * throws in std::get.
 */
#include "engine/pool/RenderCatalogue.h"

#include "engine/render/mesh/MeshShapes.h"

namespace Baizora::pool {

render::MeshData buildMesh(const MeshShape& shape) {
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return render::makeSphere(sphere->radius, sphere->segments, sphere->rings);
    return makeCue(std::get<CueDimensions>(shape));
}

}  // namespace Baizora::pool
