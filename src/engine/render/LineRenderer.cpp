/*
 * Exposes a line's material, widths and colours as named fields, and lists the line with its
 * world's engine while it is enabled.
 */
#include "host/LineRenderer.h"

#include "engine/render/RenderLists.h"
#include "host/Fields.h"

namespace Baizora {

void LineRenderer::visitFields(FieldVisitor& v) {
    v.field("material", material);
    v.field("startWidth", startWidth, Bounds::atLeast(0.0));
    v.field("endWidth", endWidth, Bounds::atLeast(0.0));
    v.field("startColor", startColor);
    v.field("endColor", endColor);
}

void LineRenderer::onEnable() {
    RenderLists::of(world()).all<LineRenderer>().join(*this);
}

// Without this the renderer would still find the disabled line.
void LineRenderer::onDisable() {
    RenderLists::of(world()).all<LineRenderer>().leave(*this);
}

}  // namespace Baizora
