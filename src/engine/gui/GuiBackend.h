#pragma once
// What the engine needs of a GUI beyond the widgets the game calls: a pass per frame, fed the
// player's pointer, and drawing what the pass built. ImGui in a window; scripted headless.
#include "host/Gui.h"
#include "host/Input.h"
#include "host/Screen.h"

namespace Baizora {

class GuiBackend : public Gui {
public:
    // Opens the frame's GUI pass; widgets answer the primary pointer of `input` over `screen`.
    virtual void beginPass(const Input& input, const Screen& screen) = 0;
    // Closes the pass once every component's onGui() has run.
    virtual void endPass() = 0;
    // Draws the closed pass over the rendered frame.
    virtual void draw() = 0;
};

}  // namespace Baizora
