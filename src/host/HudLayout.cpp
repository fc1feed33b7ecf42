/*
 * Turns reference-pixel layout into window pixels, with every size resting on scale(); toGui()
 * only flips the vertical axis of a finished rectangle.
 */
#include "host/HudLayout.h"

#include <algorithm>

namespace Baizora::HudLayout {

float scale(const Screen& screen) {
    const float byHeight = static_cast<float>(screen.height) / kReferenceHeight;
    const float byWidth = static_cast<float>(screen.width) / kNarrowestWidth;
    // The floor is applied last and so beats the width limit: 800 x 360 at density 2 gives 0.5,
    // raised to 1.
    return std::max(std::min(byHeight, byWidth), kSmallestPointScale * screen.pixelDensity);
}

glm::vec2 referenceSize(const Screen& screen) {
    return glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / scale(screen);
}

float columnLeft(const Screen& screen) {
    // At 1600 x 720 this is 160; the clamp stops narrower screens going negative.
    return std::max(0.0f, 0.5f * (referenceSize(screen).x - kReferenceWidth));
}

glm::vec4 rect(const Screen& screen, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    const float s = scale(screen);
    // The anchor is already a fraction of window pixels, so only the offset is scaled.
    const glm::vec2 corner =
        anchor * glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) + offset * s;
    return {corner, size * s};
}

glm::vec4 centred(const Screen& screen, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    return rect(screen, anchor, offset - 0.5f * size, size);
}

GuiRect toGui(const Screen& screen, glm::vec4 r) {
    // Subtracting the height too yields the top edge: y 10, height 50 on 720 becomes 660.
    return {r.x, static_cast<float>(screen.height) - r.y - r.w, r.z, r.w};
}

}  // namespace Baizora::HudLayout
