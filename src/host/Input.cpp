#include "host/Input.h"

#include <algorithm>

namespace Baizora {

void Input::moveMouse(glm::vec2 position) {
    m_mouseDelta += position - m_mouse;
    m_mouse = position;
}

void Input::pressMouse(int button) {
    if (!valid(button)) return;
    const auto b = static_cast<std::size_t>(button);
    if (!m_held[b]) m_down[b] = true;
    m_held[b] = true;
}

void Input::releaseMouse(int button) {
    if (!valid(button)) return;
    const auto b = static_cast<std::size_t>(button);
    if (m_held[b]) m_up[b] = true;
    m_held[b] = false;
}

void Input::touchDown(int fingerId, glm::vec2 position) {
    touchUp(fingerId);
    std::erase_if(m_touches, [&](const Touch& t) { return t.fingerId == fingerId; });
    m_touches.push_back({fingerId, position, {0.0f, 0.0f}, Touch::Phase::BEGAN});
}

void Input::touchMove(int fingerId, glm::vec2 position) {
    for (Touch& t : m_touches)
        if (t.fingerId == fingerId && t.phase != Touch::Phase::ENDED) {
            t.deltaPosition += position - t.position;
            t.position = position;
            if (t.phase != Touch::Phase::BEGAN) t.phase = Touch::Phase::MOVED;
        }
}

void Input::touchUp(int fingerId) {
    for (Touch& t : m_touches)
        if (t.fingerId == fingerId) t.phase = Touch::Phase::ENDED;
}

void Input::endFrame() {
    m_down = {};
    m_up = {};
    m_mouseDelta = glm::vec2(0.0f);
    m_keysDown.clear();
    std::erase_if(m_touches, [](const Touch& t) {
        return t.phase == Touch::Phase::ENDED || t.phase == Touch::Phase::CANCELED;
    });
    for (Touch& t : m_touches) {
        t.phase = Touch::Phase::STATIONARY;
        t.deltaPosition = glm::vec2(0.0f);
    }
}

}  // namespace Baizora
