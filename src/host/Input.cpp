/*
 * Derives one pointer and the two-finger gestures from the frame's mouse and touch state without
 * changing it; gestures read the first two touches alone.
 */
#include "host/Input.h"

#include <glm/geometric.hpp>

namespace Baizora {

Pointer Input::primaryPointer() const {
    if (m_touches.empty()) return {m_mouse, m_held[0], m_down[0], m_up[0], 0};
    const Touch& t = m_touches.front();
    const bool lifted = t.phase == Touch::Phase::ENDED || t.phase == Touch::Phase::CANCELED;
    // The + 1 keeps finger 0 apart from the mouse's id 0.
    return {t.position, !lifted, t.phase == Touch::Phase::BEGAN, lifted, t.fingerId + 1};
}

namespace {

bool onScreen(const Touch& t) {
    return t.phase != Touch::Phase::ENDED && t.phase != Touch::Phase::CANCELED;
}

}  // namespace

float Input::pinch() const {
    if (m_touches.size() < 2 || !onScreen(m_touches[0]) || !onScreen(m_touches[1])) return 1.0f;
    const Touch& a = m_touches[0];
    const Touch& b = m_touches[1];
    const float now = glm::distance(a.position, b.position);
    // Stepping each finger back by its delta gives the previous span: 120 now against 100 before
    // returns 1.2.
    const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    // Fingers a few pixels apart give no usable ratio.
    constexpr float kMinSpan = 8.0f;
    if (now < kMinSpan || before < kMinSpan) return 1.0f;
    return now / before;
}

glm::vec2 Input::twoFingerMove() const {
    if (m_touches.size() < 2 || !onScreen(m_touches[0]) || !onScreen(m_touches[1])) return glm::vec2(0.0f);
    // The mean of both deltas is the midpoint's movement, so equal and opposite strokes cancel to
    // zero.
    return 0.5f * (m_touches[0].deltaPosition + m_touches[1].deltaPosition);
}

}  // namespace Baizora
