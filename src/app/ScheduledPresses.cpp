#include "app/ScheduledPresses.h"

#include <algorithm>
#include <cstdio>

#include "app/OptionValues.h"
#include "engine/core/Engine.h"
#include "game/screens/TouchButton2.h"

namespace Baizora {

std::optional<ScheduledPresses::Press> ScheduledPresses::parse(const std::string& text) {
    // The last '@', so that an id may hold one.
    const auto at = text.rfind('@');
    if (at == std::string::npos || at == 0) return std::nullopt;
    const auto seconds = positiveNumber(text.substr(at + 1));
    if (!seconds) return std::nullopt;
    return Press{text.substr(0, at), *seconds};
}

ScheduledPresses::ScheduledPresses(Engine& engine, std::vector<Press> presses)
    : m_engine(engine), m_presses(std::move(presses)) {
    std::stable_sort(m_presses.begin(), m_presses.end(),
                     [](const Press& a, const Press& b) { return a.at < b.at; });
    engine.addSystem(*this);
}

void ScheduledPresses::beginFrame() {
    InputFeeder& feed = m_engine.feed();
    if (m_holding) {
        feed.releaseMouse(0);
        m_holding = false;
        return;
    }
    if (m_error || m_next == m_presses.size()) return;
    const Press& press = m_presses[m_next];
    if (m_engine.time().realtimeSinceStartup() < press.at) return;
    ++m_next;
    std::string onScreen;
    const auto centre = centreOf(press.button, onScreen);
    if (!centre) {
        char at[32];
        std::snprintf(at, sizeof at, "%g", press.at);
        m_error = "--press " + press.button + "@" + at + ": no button \"" + press.button +
                  "\" on the screen at " + at + " s (on it: " + (onScreen.empty() ? "none" : onScreen) + ")";
        return;
    }
    // The pointer is put there rather than moved, so the press drags nothing on its way.
    feed.placeMouse(*centre);
    feed.pressMouse(0);
    m_holding = true;
}

// The middle of the first running button of that id whose middle lies on the screen; buttons of
// one id do one thing, and a slid-away panel keeps its buttons running off the screen.
std::optional<glm::vec2> ScheduledPresses::centreOf(const std::string& button, std::string& onScreen) const {
    const Screen& screen = m_engine.screen();
    std::vector<std::string> ids;
    std::optional<glm::vec2> found;
    for (const auto& b : m_engine.findAll<TouchButton2>()) {
        if (!b->isActiveAndEnabled()) continue;
        const glm::vec4 z = b->getTouchZone();
        const glm::vec2 centre{z.x + 0.5f * z.z, z.y + 0.5f * z.w};
        if (centre.x < 0.0f || centre.y < 0.0f || centre.x > static_cast<float>(screen.width) ||
            centre.y > static_cast<float>(screen.height))
            continue;
        const std::string& id = b->gameObject().name();
        if (id == button && !found) found = centre;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    for (const auto& id : ids) onScreen += (onScreen.empty() ? "" : ", ") + id;
    return found;
}

}  // namespace Baizora
