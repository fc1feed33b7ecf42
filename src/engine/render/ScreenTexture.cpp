/*
 * Exposes a screen picture's texture, colour and inset as named fields, and lists it with its
 * world's engine for as long as it is enabled.
 */
#include "host/ScreenTexture.h"

#include "engine/render/RenderLists.h"
#include "host/Fields.h"

namespace Baizora {

void ScreenTexture::visitFields(FieldVisitor& v) {
    v.field("texture", texture);
    v.field("color", color);
    v.field("pixelInset", pixelInset);
}

void ScreenTexture::onEnable() {
    RenderLists::of(world()).all<ScreenTexture>().join(*this);
}

void ScreenTexture::onDisable() {
    RenderLists::of(world()).all<ScreenTexture>().leave(*this);
}

}  // namespace Baizora
