/*
 * Answers slider and button calls from the pointer and press position that beginPass stores, or
 * from queued script input, and records each widget as it is asked for.
 */
#include "engine/gui/ScriptedGui.h"

#include <algorithm>

namespace Baizora {

namespace {
bool inside(const GuiRect& r, glm::vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}
}  // namespace

void ScriptedGui::beginPass(const Input& input, const Screen& screen) {
    startRecord();
    m_skin.clear();
    m_pointer = input.primaryPointer();
    // Flips y to a top-left origin: on a screen 1080 high, 1000 becomes 80.
    m_pointer.position.y = static_cast<float>(screen.height) - m_pointer.position.y;
    if (m_pointer.pressed) m_pressAt = m_pointer.position;
    // The press position survives the pass of the release, as button still needs it then.
    if (!m_pointer.down && !m_pointer.released) m_pressAt.reset();
}

float ScriptedGui::horizontalSlider(GuiRect rect, float value, float min, float max) {
    if (m_nextSlider) {
        // The bounds are ordered first, since std::clamp needs low before high and min may exceed
        // max.
        value = std::clamp(*m_nextSlider, std::min(min, max), std::max(min, max));
        m_nextSlider.reset();
    } else if (m_pointer.down && m_pressAt && inside(rect, *m_pressAt) && rect.width > 0) {
        const float t = std::clamp((m_pointer.position.x - rect.x) / rect.width, 0.0f, 1.0f);
        // With x 100, width 200 and the pointer at 150, t is 0.25, so a 0 to 10 range gives 2.5.
        value = min + (max - min) * t;
    }
    record({Widget::Kind::SLIDER, rect, {}, value, m_skin});
    return value;
}

bool ScriptedGui::button(GuiRect rect, std::string_view label, const TextureRef&, bool faded) {
    record({Widget::Kind::BUTTON, rect, std::string(label), 0.0f, m_skin, faded});
    if (m_pointer.released && m_pressAt && inside(rect, *m_pressAt) && inside(rect, m_pointer.position))
        return true;
    auto it = std::find(m_clicks.begin(), m_clicks.end(), label);
    if (it == m_clicks.end()) return false;
    // Only one entry goes, so a label queued twice answers two calls.
    m_clicks.erase(it);
    return true;
}

}  // namespace Baizora
