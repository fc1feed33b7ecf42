/*
 * Exposes the settings of lines and screen textures as named fields. A screen texture's picture is
 * given by name, so the fields must be filled before awake looks the name up in the world.
 */
#include "host/Fields.h"
#include "host/LineRenderer.h"
#include "host/ScreenTexture.h"
#include "host/World.h"

namespace Baizora {

void LineRenderer::visitFields(FieldVisitor& v) {
    v.field("material", material);
    v.field("startWidth", startWidth, Bounds::atLeast(0.0));
    v.field("endWidth", endWidth, Bounds::atLeast(0.0));
    v.field("startColor", startColor);
    v.field("endColor", endColor);
}

void ScreenTexture::visitFields(FieldVisitor& v) {
    v.field("texture", m_textureName);
    v.field("color", color);
    v.field("pixelInset", pixelInset);
}

void ScreenTexture::awake() {
    // An empty name leaves `texture` as it was.
    if (!m_textureName.empty()) texture = world().texture(m_textureName);
}

}  // namespace Baizora
