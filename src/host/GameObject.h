#pragma once
// A scene object: name, active flag, layer, transform and components. The scene owns it; everyone
// else holds a Ref, which tests absent once the object has been destroyed at the end of a frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/EngineAccess.h"
#include "host/Ref.h"
#include "host/Transform.h"

namespace Baizora {

class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    // Layer 0..31, tested against physics and query masks.
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    // Components are enabled or disabled as the object (or an ancestor) changes activation.
    void setActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    World& world() const { return m_world; }
    Ref<GameObject> ref() { return Ref<GameObject>(weak_from_this()); }
    // Destroyed (with its children) at the end of the frame.
    bool destroyRequested() const { return m_destroyRequested; }

    // Adds a component, enabled; an active object wakes and enables it at once.
    template <class T, class... Args>
    Ref<T> addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        attach(c);
        return Ref<T>(c);
    }
    void attach(std::shared_ptr<Component> component);

    // The first component of type T (derived types included) on this object.
    template <class T>
    Ref<T> getComponent() const {
        for (auto& c : m_components)
            if (auto t = std::dynamic_pointer_cast<T>(c)) return Ref<T>(t);
        return {};
    }
    template <class T>
    std::vector<Ref<T>> getComponents() const {
        std::vector<Ref<T>> out;
        for (auto& c : m_components)
            if (auto t = std::dynamic_pointer_cast<T>(c)) out.emplace_back(t);
        return out;
    }
    // Components of type T on this object and its descendants, depth first; inactive ones only on request.
    template <class T>
    std::vector<Ref<T>> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        collectInChildren<T>(*this, includeInactive, out);
        return out;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }

private:
    friend class EngineAccess<GameObject>;

    template <class T>
    static void collectInChildren(const GameObject& o, bool includeInactive, std::vector<Ref<T>>& out) {
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (auto& c : o.m_components)
            if (auto t = std::dynamic_pointer_cast<T>(c)) out.emplace_back(t);
        for (Transform* child : o.m_transform.children())
            collectInChildren<T>(child->gameObject(), includeInactive, out);
    }
    // Brings every component in line with whether this object is now active in the hierarchy.
    void refreshActivation();

    World& m_world;
    std::string m_name;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyRequested = false;
    bool m_dormant = false;      // being built by a loader: no lifecycle calls until it is complete
    std::uint64_t m_serial = 0;  // place in the order of creation, given by the scene's store
    Transform m_transform{*this};
    std::vector<std::shared_ptr<Component>> m_components;
};

}  // namespace Baizora
