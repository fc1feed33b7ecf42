#pragma once
// The engine's access to a scene object's build, activation and destruction state.
#include "host/EngineAccess.h"
#include "host/GameObject.h"

namespace Baizora {

template <>
class EngineAccess<GameObject> {
public:
    // A dormant object is being built by a loader and gets no lifecycle calls until it is complete.
    static void setDormant(GameObject& o, bool dormant) { o.m_dormant = dormant; }
    // The active flag as a file sets it, without waking or enabling anything yet.
    static void setActiveSelf(GameObject& o, bool active) { o.m_activeSelf = active; }
    static void markDestroyRequested(GameObject& o) { o.m_destroyRequested = true; }
    static void refreshActivation(GameObject& o) { o.refreshActivation(); }
    // Objects created later have larger serials; the order of creation is the order of drawing.
    static void setSerial(GameObject& o, std::uint64_t serial) { o.m_serial = serial; }
    static std::uint64_t serial(const GameObject& o) { return o.m_serial; }
};

using GameObjectAccess = EngineAccess<GameObject>;

}  // namespace Baizora
