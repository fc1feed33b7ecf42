/*
 * Works out whether an object is active from its own flags and those of its ancestors, and hands
 * the result to its components through ComponentHooks::sync, both on attaching and when
 * refreshActivation walks down the tree.
 */
#include "host/GameObject.h"

#include "engine/core/ComponentHooks.h"
#include "engine/core/WorldAccess.h"
#include "host/World.h"

namespace Baizora {

GameObject::GameObject(World& world, std::string name) : m_world(world), m_name(std::move(name)) {
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &m_transform; t; t = t->parent())
        if (!t->gameObject().m_activeSelf || t->gameObject().m_dormant) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    refreshActivation();
}

// Bound and listed before the sync: an onEnable that joins an EnabledList looks its component up
// in components().
void GameObject::attach(std::shared_ptr<Component> component) {
    ComponentHooks::bind(*component, *this, m_transform, m_world);
    m_components.push_back(component);
    WorldAccess::componentAttached(m_world);
    ComponentHooks::sync(*component, activeInHierarchy() && !m_destroyRequested);
}

void GameObject::refreshActivation() {
    const bool active = activeInHierarchy() && !m_destroyRequested;
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        // A copy of the pointer, since a hook that adds a component may reallocate m_components.
        auto keep = m_components[i];
        ComponentHooks::sync(*keep, active);
    }
    const auto children = m_transform.children();
    for (Transform* child : children) child->gameObject().refreshActivation();
}

}  // namespace Baizora
