/*
 * Exposes which mesh and material to draw and how, and has the component join its world's render
 * list when enabled and leave it when disabled.
 */
#include "host/MeshRenderer.h"

#include "engine/render/RenderLists.h"
#include "host/Fields.h"

namespace Baizora {

void MeshRenderer::visitFields(FieldVisitor& v) {
    v.field("mesh", mesh);
    v.field("material", material);
    v.field("castShadows", castShadows);
    v.field("isStatic", isStatic);
}

void MeshRenderer::onEnable() {
    RenderLists::of(world()).all<MeshRenderer>().join(*this);
}

void MeshRenderer::onDisable() {
    RenderLists::of(world()).all<MeshRenderer>().leave(*this);
}

}  // namespace Baizora
