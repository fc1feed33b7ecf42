/*
 * Passes a change of the enabled flag to the lifecycle hooks at once, if the component has an
 * object, and hands routines to the world.
 */
#include "host/Component.h"

#include "engine/core/ComponentHooks.h"
#include "host/GameObject.h"
#include "host/World.h"

namespace Baizora {

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (m_object) ComponentHooks::sync(*this, m_object->activeInHierarchy() && !m_object->destroyRequested());
}

void Component::startRoutine(Routine routine) {
    world().startRoutine(*this, std::move(routine));
}

}  // namespace Baizora
