#pragma once
// How much room a line of screen text takes in the screen font, so a screen can fit a text to its
// panel before it is drawn. Headless runs measure with the same font as the window.
#include <string_view>

namespace Baizora {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width in pixels of `utf8` drawn `pixelHeight` pixels high (ScreenText::pixelHeight).
    virtual float width(std::string_view utf8, float pixelHeight) const = 0;
    // How far the font's letters reach above the baseline, as a fraction of the pixel height; the
    // rest of the height lies below it.
    virtual float ascent() const = 0;
};

}  // namespace Baizora
