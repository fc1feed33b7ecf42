#include "host/MeshRenderer.h"

#include "host/Fields.h"

namespace Baizora {

void MeshRenderer::visitFields(FieldVisitor& v) {
    v.field("mesh", mesh);
    v.field("material", material);
    v.field("castShadows", castShadows);
    v.field("isStatic", isStatic);
}

}  // namespace Baizora
