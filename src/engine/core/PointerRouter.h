#pragma once
// Turns the primary pointer (the first finger, else the left mouse button) into press, drag and release
// calls on the components of the collider under it, as seen through the main camera.
#include "engine/core/EngineSystem.h"
#include "host/GameObject.h"
#include "host/World.h"

namespace Baizora {

class PointerRouter final : public EngineSystem {
public:
    explicit PointerRouter(World& world) : m_world(world) {}
    void pointerPhase() override;
    void sceneCleared() override { m_captured.reset(); }

private:
    World& m_world;
    Ref<GameObject> m_captured;  // the object pressed, until the pointer is released
    bool m_wasDown = false;
};

}  // namespace Baizora
