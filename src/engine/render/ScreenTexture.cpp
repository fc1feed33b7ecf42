#include "host/ScreenTexture.h"

#include "host/Fields.h"

namespace Baizora {

void ScreenTexture::visitFields(FieldVisitor& v) {
    v.field("texture", texture);
    v.field("color", color);
    v.field("pixelInset", pixelInset);
}

}  // namespace Baizora
