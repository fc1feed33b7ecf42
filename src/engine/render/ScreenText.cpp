/*
 * Exposes a screen text's wording, place and look as named fields, and keeps the text on its
 * world's render list while it is enabled.
 */
#include "host/ScreenText.h"

#include "engine/render/RenderLists.h"
#include "host/Fields.h"

namespace Baizora {

void ScreenText::visitFields(FieldVisitor& v) {
    v.field("text", text);
    v.field("position", position);
    // Bounded above zero because text widths scale with it.
    v.field("pixelHeight", pixelHeight, Bounds::above(0.0));
    v.field("color", color);
    v.field("alignment", alignment, {"left", "centre", "right"});
}

void ScreenText::onEnable() {
    RenderLists::of(world()).all<ScreenText>().join(*this);
}

void ScreenText::onDisable() {
    RenderLists::of(world()).all<ScreenText>().leave(*this);
}

}  // namespace Baizora
