#pragma once
// What the engine needs of a GUI beyond the widgets the game calls: a pass per frame, fed the
// player's pointer, and drawing what the pass built. ImGui in a window; scripted headless. Either
// keeps a record of the widgets its last pass drew, for tests and for the layout file.
#include <string>
#include <vector>

#include "host/Gui.h"
#include "host/Input.h"
#include "host/Screen.h"

namespace Baizora {

class GuiBackend : public Gui {
public:
    struct Widget {
        enum class Kind { SLIDER, BUTTON } kind;
        GuiRect rect;
        std::string label;  // button label; empty for a slider
        float value = 0;    // slider value as drawn
        std::string skin;
        bool faded = false;  // a button drawn pale
    };

    // Opens the frame's GUI pass; widgets answer the primary pointer of `input` over `screen`.
    virtual void beginPass(const Input& input, const Screen& screen) = 0;
    // Closes the pass once every component's onGui() has run.
    virtual void endPass() = 0;
    // Draws the closed pass over the rendered frame.
    virtual void draw() = 0;

    // What the last complete GUI pass drew.
    const std::vector<Widget>& drawn() const { return m_lastPass; }

protected:
    void startRecord() { m_pass.clear(); }
    void record(Widget widget) { m_pass.push_back(std::move(widget)); }
    void finishRecord() { m_lastPass = m_pass; }

private:
    std::vector<Widget> m_pass, m_lastPass;
};

}  // namespace Baizora
