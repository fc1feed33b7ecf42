#include "host/ScreenTexture.h"

#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void ScreenTexture::visitFields(FieldVisitor& v) {
    v.field("texture", m_textureName);
    v.field("color", color);
    v.field("pixelInset", pixelInset);
}

void ScreenTexture::awake() {
    if (!m_textureName.empty()) texture = world().texture(m_textureName);
}

}  // namespace Baizora
