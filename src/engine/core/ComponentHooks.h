#pragma once
// The engine's access to a component's lifecycle hooks and bookkeeping flags.
#include "host/Component.h"
#include "host/EngineAccess.h"

namespace Baizora {

template <>
class EngineAccess<Component> {
public:
    static void awake(Component& c) { c.awake(); }
    static void onEnable(Component& c) { c.onEnable(); }
    static void onDisable(Component& c) { c.onDisable(); }
    static void start(Component& c) { c.start(); }
    static void update(Component& c) { c.update(); }
    static void fixedUpdate(Component& c) { c.fixedUpdate(); }
    static void lateUpdate(Component& c) { c.lateUpdate(); }
    static void onCollisionEnter(Component& c, const Collision& hit) { c.onCollisionEnter(hit); }
    static void onTriggerEnter(Component& c, const Collision& hit) { c.onTriggerEnter(hit); }
    static void onPointerDown(Component& c, const PointerEvent& e) { c.onPointerDown(e); }
    static void onPointerDrag(Component& c, const PointerEvent& e) { c.onPointerDrag(e); }
    static void onPointerUp(Component& c, const PointerEvent& e) { c.onPointerUp(e); }
    static void onGui(Component& c) { c.onGui(); }
    static void onDestroy(Component& c) { c.onDestroy(); }

    // The frame's per-frame hooks by number, and whether a component was found to leave one empty.
    enum FrameHook { UPDATE, FIXED_UPDATE, LATE_UPDATE, ON_GUI, FRAME_HOOKS };
    template <FrameHook H>
    static void call(Component& c) {
        if constexpr (H == UPDATE) c.update();
        if constexpr (H == FIXED_UPDATE) c.fixedUpdate();
        if constexpr (H == LATE_UPDATE) c.lateUpdate();
        if constexpr (H == ON_GUI) c.onGui();
    }
    static bool isPlain(const Component& c, FrameHook h) { return c.m_plainHooks & (1u << h); }
    static_assert(Component::UPDATE == 1u << UPDATE && Component::FIXED_UPDATE == 1u << FIXED_UPDATE &&
                  Component::LATE_UPDATE == 1u << LATE_UPDATE && Component::ON_GUI == 1u << ON_GUI);

    static bool isRunning(const Component& c) { return c.m_running; }
    static bool hasStarted(const Component& c) { return c.m_started; }
    static void markStarted(Component& c) { c.m_started = true; }
    static void bind(Component& c, GameObject& owner, Transform& transform, World& world) {
        c.m_object = &owner;
        c.m_transform = &transform;
        c.m_world = &world;
    }

    // Wakes, enables or disables `c` to match whether its object is active and it is enabled.
    static void sync(Component& c, bool objectActive) {
        if (objectActive && !c.m_awake) {
            c.m_awake = true;
            c.awake();
        }
        const bool shouldRun = objectActive && c.m_enabled && c.m_awake;
        if (shouldRun && !c.m_running) {
            c.m_running = true;
            c.onEnable();
        } else if (!shouldRun && c.m_running) {
            c.m_running = false;
            c.onDisable();
            c.m_subscriptions.clear();
        }
    }
    // The end of a component's life: disabled first if it was running, then destroyed if it woke.
    static void retire(Component& c) {
        if (c.m_running) {
            c.m_running = false;
            c.onDisable();
            c.m_subscriptions.clear();
        }
        if (c.m_awake) c.onDestroy();
        c.m_awake = false;
    }
};

using ComponentHooks = EngineAccess<Component>;

}  // namespace Baizora
