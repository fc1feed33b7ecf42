#pragma once
// The one layout of everything drawn over the table (pictures, texts, buttons, the GUI's widgets):
// sizes and offsets are given in pixels of the 1280 x 720 reference screen, scaled by one factor
// that follows the screen's height, and placed from an anchor on the screen (fractions, 0 at the
// left or bottom edge, 1 at the right or top). At 1280 x 720 the reference values come out unchanged.
#include <glm/glm.hpp>

#include "host/Gui.h"
#include "host/Screen.h"

namespace Baizora::HudLayout {

inline constexpr float kReferenceWidth = 1280.0f;
inline constexpr float kReferenceHeight = 720.0f;
// The reference width the HUD's rows need: a narrower screen scales the HUD down to fit across.
inline constexpr float kNarrowestWidth = 1000.0f;
// Below this many reference pixels per point of the display, a thumb could not hit a button.
inline constexpr float kSmallestPointScale = 0.5f;

// Window pixels per reference pixel: the screen's height over 720, held back where the screen is too
// narrow for the HUD, and not below half the pixel density.
float scale(const Screen& screen);
// The screen's size in reference pixels.
glm::vec2 referenceSize(const Screen& screen);

// Where the reference screen's width begins, in reference pixels from the left edge: 0 on a screen
// no wider, else centred, so that a row laid out across the reference screen (the ball icons and
// the name plates) stays in the middle of a wide phone's screen instead of along its left edge.
float columnLeft(const Screen& screen);

// A rectangle (x, y from the bottom-left, width, height) in window pixels: `size` reference pixels,
// its bottom-left corner `offset` reference pixels from the anchor point.
glm::vec4 rect(const Screen& screen, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
// The same, with `offset` leading from the anchor to the rectangle's centre.
glm::vec4 centred(const Screen& screen, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
// A window-pixel rectangle as the GUI counts it, from the top-left.
GuiRect toGui(const Screen& screen, glm::vec4 rect);

}  // namespace Baizora::HudLayout
