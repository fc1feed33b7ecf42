#pragma once
// Keeps the picture and the text of its object where the object's position and scale say, as
// fractions of the screen (0 at the left or bottom edge, 1 at the right or top), the way touch
// buttons measure their zones: so screens follow the window's size and slide with their panels.
#include "host/Component.h"

namespace Baizora {

class ScreenPlacement final : public Component {
public:
    // The picture keeps its own shape, as large as fits the scaled rectangle and centred in it;
    // otherwise it is stretched over the rectangle (panel backgrounds).
    bool keepAspect = true;
    // Height of the text as a fraction of the screen's height; its baseline is centred on the position.
    float textHeight = 0.05f;

    void visitFields(FieldVisitor& v) override;
    // Places the picture and the text for the current position and screen size.
    void place();

protected:
    void start() override { place(); }
    void lateUpdate() override { place(); }
};

}  // namespace Baizora
