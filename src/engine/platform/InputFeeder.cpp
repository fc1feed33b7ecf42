/*
 * Writes straight into the private state of one Input, which the feeder refers to but does not
 * own. Calls between two endFrame calls add up: movement and wheel are summed and edges are kept,
 * so quick events inside one frame are not lost. endFrame then clears what belongs to a single
 * frame and leaves held buttons, held keys and fingers still down.
 */
#include "engine/platform/InputFeeder.h"

#include <algorithm>

namespace Baizora {

void InputFeeder::moveMouse(glm::vec2 position) {
    m_in.m_mouseDelta += position - m_in.m_mouse;
    m_in.m_mouse = position;
}

void InputFeeder::placeMouse(glm::vec2 position) {
    m_in.m_mouse = position;
}

void InputFeeder::pressMouse(int button) {
    if (!Input::valid(button)) return;
    const auto b = static_cast<std::size_t>(button);
    // Only a change from up to down is an edge; a click within one frame leaves both edges set and
    // the button not held.
    if (!m_in.m_held[b]) m_in.m_down[b] = true;
    m_in.m_held[b] = true;
}

void InputFeeder::releaseMouse(int button) {
    if (!Input::valid(button)) return;
    const auto b = static_cast<std::size_t>(button);
    if (m_in.m_held[b]) m_in.m_up[b] = true;
    m_in.m_held[b] = false;
}

void InputFeeder::scrollWheel(float notches) {
    m_in.m_wheel += notches;
}

void InputFeeder::touchDown(int fingerId, glm::vec2 position) {
    touchUp(fingerId);
    // Keeps one touch per finger id, even if the last one ended in this same frame.
    std::erase_if(m_in.m_touches, [&](const Touch& t) { return t.fingerId == fingerId; });
    m_in.m_touches.push_back({fingerId, position, {0.0f, 0.0f}, Touch::Phase::BEGAN});
}

void InputFeeder::touchMove(int fingerId, glm::vec2 position) {
    for (Touch& t : m_in.m_touches)
        if (t.fingerId == fingerId && t.phase != Touch::Phase::ENDED) {
            t.deltaPosition += position - t.position;
            t.position = position;
            // A finger moved in its first frame stays BEGAN, though its movement already counts.
            if (t.phase != Touch::Phase::BEGAN) t.phase = Touch::Phase::MOVED;
        }
}

void InputFeeder::touchUp(int fingerId) {
    for (Touch& t : m_in.m_touches)
        if (t.fingerId == fingerId) t.phase = Touch::Phase::ENDED;
}

void InputFeeder::pressKey(Key k) {
    m_in.m_keysDown.insert(k);
    m_in.m_keysHeld.insert(k);
}

void InputFeeder::releaseKey(Key k) {
    // The down edge stays, so a tap within one frame is still seen.
    m_in.m_keysHeld.erase(k);
}

void InputFeeder::setPlatform(Platform p) {
    m_in.m_platform = p;
}

void InputFeeder::setScreenWidth(int pixels) {
    m_in.m_screenWidth = std::max(pixels, 1);
}

void InputFeeder::endFrame() {
    m_in.m_down = {};
    m_in.m_up = {};
    m_in.m_mouseDelta = glm::vec2(0.0f);
    m_in.m_wheel = 0.0f;
    m_in.m_keysDown.clear();
    std::erase_if(m_in.m_touches, [](const Touch& t) {
        return t.phase == Touch::Phase::ENDED || t.phase == Touch::Phase::CANCELED;
    });
    // Ended touches are gone by now; otherwise this would bring them back as STATIONARY.
    for (Touch& t : m_in.m_touches) {
        t.phase = Touch::Phase::STATIONARY;
        t.deltaPosition = glm::vec2(0.0f);
    }
}

}  // namespace Baizora
