#pragma once
// Base of every behaviour attached to a scene object. The engine calls the lifecycle hooks below;
// the order within one frame is written down in host/FrameOrder.h.
#include <memory>
#include <string_view>

#include "host/Collision.h"
#include "host/EngineAccess.h"
#include "host/Ref.h"
#include "host/Routine.h"
#include "host/Subscriptions.h"

namespace Baizora {

class GameObject;
class Transform;
class World;
class FieldVisitor;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *m_object; }
    // Its object's, kept at hand: physics and the balls ask for them every step.
    Transform& transform() const { return *m_transform; }
    World& world() const { return *m_world; }

    // The component's own flag; it runs only while this is set and its object is active in the hierarchy.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return m_running; }

    // Starts a timed routine owned by this component; it ends with the component's object.
    void startRoutine(Routine routine);

    // Subscribes a method of this component to an event until the component is next disabled:
    //   void onEnable() override { subscribe<&PoolBall::onFireBall>(BaseGameManager::onFireBall); }
    template <auto Method, class Event>
    void subscribe(Event& event) {
        using Self = typename MethodOf<decltype(Method)>::Class;
        m_subscriptions.add(event, Event::Handler::template of<Method>(static_cast<Self*>(this)));
    }

    // Configurable fields, for scene and template files. Call the base class's version first.
    virtual void visitFields(FieldVisitor&) {}

    // A weak handle to this component, as type T (empty if it is not a T).
    template <class T = Component>
    Ref<T> ref() {
        return Ref<T>(std::weak_ptr<T>(std::dynamic_pointer_cast<T>(shared_from_this())));
    }

protected:
    // Once, when the object is first active in the hierarchy (at creation for an active object).
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Once, before the first update after the component was enabled.
    virtual void start() {}
    // The frame's hooks left as they are here tell the engine so, which then stops calling them; an
    // override therefore never calls these base versions.
    virtual void update() { m_plainHooks |= UPDATE; }
    // Every fixed physics step, before the physics world advances.
    virtual void fixedUpdate() { m_plainHooks |= FIXED_UPDATE; }
    // After every component's update and after timed routines have resumed.
    virtual void lateUpdate() { m_plainHooks |= LATE_UPDATE; }
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onTriggerEnter(const Collision&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onGui() { m_plainHooks |= ON_GUI; }
    // Just before the object is removed (after onDisable).
    virtual void onDestroy() {}
    // The frame's hooks have nothing more to do for this component (it only lays out a screen that
    // nobody sees, say): the engine stops calling them.
    void leaveFrameHooks() { m_plainHooks = UPDATE | FIXED_UPDATE | LATE_UPDATE | ON_GUI; }

private:
    friend class EngineAccess<Component>;
    template <class>
    struct MethodOf;
    template <class C, class R, class... Args>
    struct MethodOf<R (C::*)(Args...)> {
        using Class = C;
    };

    GameObject* m_object = nullptr;
    Transform* m_transform = nullptr;
    World* m_world = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_running = false;  // onEnable has been called and onDisable not since
    enum PlainHook : unsigned { UPDATE = 1, FIXED_UPDATE = 2, LATE_UPDATE = 4, ON_GUI = 8 };
    unsigned m_plainHooks = 0;      // the frame hooks found not overridden, or left
    Subscriptions m_subscriptions;  // cleared right after onDisable
};

}  // namespace Baizora
