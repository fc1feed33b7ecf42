#pragma once
// The immediate-mode GUI, for onGui(): rectangles in pixels with the origin at the top-left.
// In a window it is ImGui; headless it is scripted, so tests can set a slider or press a button.
#include <string_view>

#include "host/Texture.h"

namespace Baizora {

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Gui {
public:
    virtual ~Gui() = default;
    // The look of the widgets that follow, by skin name; an unknown skin is the default look.
    virtual void setSkin(std::string_view skin) = 0;
    // Draws a horizontal slider showing `value` in [min, max]; returns the value after the user's input.
    virtual float horizontalSlider(GuiRect rect, float value, float min, float max) = 0;
    // Draws a button showing the picture (or the label when there is none); true in the pass it is clicked.
    // A faded button is drawn pale, as one that does nothing just now; it still reports its clicks.
    virtual bool button(GuiRect rect, std::string_view label, const TextureRef& picture = nullptr,
                        bool faded = false) = 0;
};

}  // namespace Baizora
