#include "engine/gui/ScriptedGui.h"

#include <algorithm>

namespace Baizora {

void ScriptedGui::beginPass() {
    m_pass.clear();
    m_skin.clear();
}

float ScriptedGui::horizontalSlider(GuiRect rect, float value, float min, float max) {
    if (m_nextSlider) {
        value = std::clamp(*m_nextSlider, std::min(min, max), std::max(min, max));
        m_nextSlider.reset();
    }
    m_pass.push_back({Widget::Kind::SLIDER, rect, {}, value, m_skin});
    return value;
}

bool ScriptedGui::button(GuiRect rect, std::string_view label, const TextureRef&) {
    m_pass.push_back({Widget::Kind::BUTTON, rect, std::string(label), 0.0f, m_skin});
    auto it = std::find(m_clicks.begin(), m_clicks.end(), label);
    if (it == m_clicks.end()) return false;
    m_clicks.erase(it);
    return true;
}

}  // namespace Baizora
