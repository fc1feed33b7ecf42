#include "host/ScreenText.h"

#include "host/Fields.h"

namespace Baizora {

void ScreenText::visitFields(FieldVisitor& v) {
    v.field("text", text);
    v.field("position", position);
    v.field("pixelHeight", pixelHeight, Bounds::above(0.0));
    v.field("color", color);
    v.field("alignment", alignment, {"left", "centre", "right"});
}

}  // namespace Baizora
