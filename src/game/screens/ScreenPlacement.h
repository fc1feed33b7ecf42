#pragma once
// Keeps the picture and the text of its object in the HUD's one layout: the object's position is
// the anchor (fractions of the screen, 0 at the left or bottom edge, 1 at the right or top), and
// the rectangle's centre lies `offset` reference pixels from it, `size` reference pixels large
// (see HudLayout). Panels slide by moving their objects' anchors.
#include <glm/glm.hpp>

#include "host/Component.h"

namespace Baizora {

class ScreenPlacement final : public Component {
public:
    glm::vec2 offset{0.0f};  // reference pixels from the anchor to the centre
    glm::vec2 size{0.0f};    // reference pixels; 0 leaves the picture's own pixel rectangle alone
    // The picture keeps its own shape, as large as fits the rectangle and centred in it;
    // otherwise it is stretched over the rectangle (panel backgrounds).
    bool keepAspect = true;
    // Height of the text's line in reference pixels; the line is centred on the rectangle's centre.
    float textHeight = 36.0f;
    // Widest the text may be, in reference pixels: a longer text is drawn smaller (0: no limit).
    float textWidth = 0.0f;
    // The offset runs from the reference screen's width centred on a wider screen (HudLayout's
    // column) rather than from the anchor's edge: for rows of the HUD's top strip.
    bool inColumn = false;

    void visitFields(FieldVisitor& v) override;
    // The rectangle in window pixels (x, y from the bottom-left, width, height) for the current anchor.
    glm::vec4 rect();
    // Places the picture and the text for the current position and screen size.
    void place();

protected:
    void start() override { place(); }
    void lateUpdate() override;
};

}  // namespace Baizora
