/*
 * Compares the pointer's state with that of the previous call to tell press, drag and release
 * apart. A raycast is made only on the press; the object it hits stays captured, so drag and
 * release go to it even when the pointer has moved off.
 */
#include "engine/core/PointerRouter.h"

#include "engine/core/ComponentHooks.h"
#include "host/Camera.h"

namespace Baizora {

namespace {
template <class Call>
void notify(GameObject& o, Call call) {
    // A copy is walked, so a handler that adds or removes components does not upset the loop.
    auto comps = o.components();
    for (auto& c : comps)
        if (c->isActiveAndEnabled()) call(*c);
}
}  // namespace

void PointerRouter::pointerPhase() {
    const Pointer pointer = m_world.input().primaryPointer();
    const bool down = pointer.down;
    const glm::vec2 at = pointer.position;
    const PointerEvent event{at, pointer.id};
    if (down && !m_wasDown) {
        // Cleared before the raycast, so a press that hits nothing, or finds no main camera,
        // leaves the following drag and release without a receiver.
        m_captured.reset();
        if (auto cam = Camera::main(m_world)) {
            const Ray ray = cam->screenPointToRay(at);
            if (auto hit = m_world.physics().raycast(ray.origin, ray.direction, cam->farClip)) {
                m_captured = hit->object;
                if (GameObject* o = m_captured.get())
                    notify(*o, [&](Component& c) { ComponentHooks::onPointerDown(c, event); });
            }
        }
    } else if (down && m_wasDown) {
        if (GameObject* o = m_captured.get())
            notify(*o, [&](Component& c) { ComponentHooks::onPointerDrag(c, event); });
    } else if (!down && m_wasDown) {
        if (GameObject* o = m_captured.get())
            notify(*o, [&](Component& c) { ComponentHooks::onPointerUp(c, event); });
        m_captured.reset();
    }
    m_wasDown = down;
}

}  // namespace Baizora
