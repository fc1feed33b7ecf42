#pragma once
// The GUI with no window: answers the primary pointer as a
// real GUI would (a button clicks when pressed and released over it; a slider follows a press that
// began on it), or a script, so tests and headless runs can move a slider or press a button.
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/GuiBackend.h"

namespace Baizora {

class ScriptedGui final : public GuiBackend {
public:
    void setSkin(std::string_view skin) override { m_skin = skin; }
    float horizontalSlider(GuiRect rect, float value, float min, float max) override;
    bool button(GuiRect rect, std::string_view label, const TextureRef& picture = nullptr,
                bool faded = false) override;

    // Script: the next slider drawn takes this value (clamped to its range); the next button with
    // this label reports a click.
    void setNextSlider(float value) { m_nextSlider = value; }
    void clickNext(std::string label) { m_clicks.push_back(std::move(label)); }

    void beginPass(const Input& input, const Screen& screen) override;
    void endPass() override { finishRecord(); }
    // Nothing to draw on: the pass is kept for drawn().
    void draw() override {}

private:
    std::optional<float> m_nextSlider;
    std::vector<std::string> m_clicks;
    std::string m_skin;
    Pointer m_pointer;                   // this pass's primary pointer, origin top-left
    std::optional<glm::vec2> m_pressAt;  // where the held pointer went down, origin top-left
};

}  // namespace Baizora
