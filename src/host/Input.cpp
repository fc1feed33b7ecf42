#include "host/Input.h"

namespace Baizora {

Pointer Input::primaryPointer() const {
    if (m_touches.empty()) return {m_mouse, m_held[0], m_down[0], m_up[0], 0};
    const Touch& t = m_touches.front();
    const bool lifted = t.phase == Touch::Phase::ENDED || t.phase == Touch::Phase::CANCELED;
    return {t.position, !lifted, t.phase == Touch::Phase::BEGAN, lifted, t.fingerId + 1};
}

}  // namespace Baizora
