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

    static bool isRunning(const Component& c) { return c.m_running; }
    static bool hasStarted(const Component& c) { return c.m_started; }
    static void markStarted(Component& c) { c.m_started = true; }
    static void bind(Component& c, GameObject& owner) { c.m_object = &owner; }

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
