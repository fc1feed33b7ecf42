#pragma once
// Owns every scene object in creation order, defers their destruction to the end of the frame and
// keeps the list of components the frame loop walks.
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/GameObject.h"

namespace Baizora {

class ObjectStore {
public:
    using ComponentList = std::vector<std::shared_ptr<Component>>;

    std::shared_ptr<GameObject> create(World& world, std::string name, Transform* parent);
    void requestDestroy(GameObject& object);
    // Disables, destroys and removes every object whose destruction was requested.
    void flushDestroyed();
    // Destroys every object except the roots marked to survive (and their children).
    void clearForSceneLoad();
    void keep(GameObject& root);
    // Removes objects that never woke (a load that failed), at once and without lifecycle calls.
    void discard(const std::vector<std::shared_ptr<GameObject>>& objects);

    std::shared_ptr<GameObject> find(std::string_view nameOrPath) const;
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return m_objects; }

    // Every component of every object, in creation order. The snapshot stays valid while the scene
    // changes; the next call sees the change.
    std::shared_ptr<const ComponentList> components() const;
    void componentsChanged() { m_componentsDirty = true; }
    // The positions in components() of those that pass `isA`, found once per type and list.
    using TypeTest = bool (*)(const Component&);
    const std::vector<std::uint32_t>& indicesOf(std::type_index type, TypeTest isA) const;
    // Grows whenever components() makes a new list.
    std::uint64_t componentsGeneration() const { return m_componentsGeneration; }

private:
    void markSubtree(GameObject& object);
    std::vector<std::shared_ptr<GameObject>> m_objects;
    std::vector<const GameObject*> m_kept;
    // The lists are views of m_objects, made again on the first query after a change.
    mutable std::shared_ptr<const ComponentList> m_components = std::make_shared<ComponentList>();
    mutable bool m_componentsDirty = false;
    mutable std::uint64_t m_componentsGeneration = 0;
    struct TypeIndices {
        std::uint64_t generation = 0;
        std::vector<std::uint32_t> indices;
    };
    mutable std::unordered_map<std::type_index, TypeIndices> m_byType;
    bool m_destroyPending = false;
    std::uint64_t m_lastSerial = 0;
};

}  // namespace Baizora
