/*
 * Holds the scene's objects in one list and derives the component snapshot and the per-type index
 * lists from it on demand. Creating and removing objects only sets a dirty flag; the next
 * components() call builds a new list and raises the generation, which in turn makes indicesOf()
 * refill its entries. Destruction has two steps: requestDestroy() marks a whole subtree, and
 * flushDestroyed() later runs the hooks and drops the objects.
 */
#include "engine/core/ObjectStore.h"

#include <algorithm>

#include "engine/core/ComponentHooks.h"
#include "engine/core/GameObjectAccess.h"
#include "engine/core/TransformAccess.h"

namespace Baizora {

std::shared_ptr<GameObject> ObjectStore::create(World& world, std::string name, Transform* parent) {
    auto object = std::make_shared<GameObject>(world, std::move(name));
    GameObjectAccess::setSerial(*object, ++m_lastSerial);
    // With false the local pose stays as it is, so the new object sits relative to its parent
    // instead of keeping its place in the world.
    if (parent) object->transform().setParent(parent, false);
    m_objects.push_back(object);
    m_componentsDirty = true;
    return object;
}

void ObjectStore::markSubtree(GameObject& object) {
    if (object.destroyRequested()) return;
    GameObjectAccess::markDestroyRequested(object);
    for (Transform* child : object.transform().children()) markSubtree(child->gameObject());
}

void ObjectStore::requestDestroy(GameObject& object) {
    markSubtree(object);
    m_destroyPending = true;
}

void ObjectStore::flushDestroyed() {
    // A hook called here may request more destruction; keep going until nothing is pending.
    while (m_destroyPending) {
        m_destroyPending = false;
        std::vector<std::shared_ptr<GameObject>> doomed;
        for (auto& o : m_objects)
            if (o->destroyRequested()) doomed.push_back(o);
        // Hooks run while the doomed objects are still linked and listed. The loop goes by index
        // and rereads the size because a hook may change the component list, and the copied
        // pointer keeps the component alive through its own call.
        for (auto& o : doomed)
            for (std::size_t i = 0; i < o->components().size(); ++i) {
                auto keepAlive = o->components()[i];
                ComponentHooks::retire(*keepAlive);
            }
        for (auto& o : doomed) {
            // Only a surviving parent needs its child list corrected; a doomed one goes together
            // with its list.
            if (Transform* parent = o->transform().parent();
                parent && !parent->gameObject().destroyRequested())
                TransformAccess::forgetChild(*parent, o->transform());
            // m_kept holds raw pointers, so an entry left behind could match a later object
            // created at the same address.
            std::erase(m_kept, o.get());
        }
        std::erase_if(m_objects, [](const std::shared_ptr<GameObject>& o) { return o->destroyRequested(); });
        doomed.clear();
        m_componentsDirty = true;
        m_components.reset();  // the old snapshot must not keep the removed components alive
    }
}

// Parents hold plain pointers to their children, so each object is unlinked before the store lets
// go of it.
void ObjectStore::discard(const std::vector<std::shared_ptr<GameObject>>& objects) {
    for (auto& o : objects)
        if (Transform* parent = o->transform().parent())
            TransformAccess::forgetChild(*parent, o->transform());
    std::erase_if(m_objects, [&](const std::shared_ptr<GameObject>& o) {
        return std::find(objects.begin(), objects.end(), o) != objects.end();
    });
    m_componentsDirty = true;
}

void ObjectStore::keep(GameObject& root) {
    if (std::find(m_kept.begin(), m_kept.end(), &root) == m_kept.end()) m_kept.push_back(&root);
}

void ObjectStore::clearForSceneLoad() {
    for (auto& o : m_objects) {
        // Survival is decided by the topmost ancestor alone, so keep() has an effect only for an
        // object that is a root when the scene is cleared.
        const Transform* root = &o->transform();
        while (root->parent()) root = root->parent();
        if (std::find(m_kept.begin(), m_kept.end(), &root->gameObject()) == m_kept.end()) requestDestroy(*o);
    }
    flushDestroyed();
}

// A bare name matches an object at any depth, the first created winning. With "A/B", A must be a
// root, and if one root A has no such child the next root of that name is tried.
std::shared_ptr<GameObject> ObjectStore::find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    const std::string_view head = nameOrPath.substr(0, slash);
    for (auto& o : m_objects) {
        if (o->name() != head) continue;
        if (slash == std::string_view::npos) return o;
        if (o->transform().parent()) continue;  // a path starts at a root
        if (Transform* t = o->transform().find(nameOrPath.substr(slash + 1)))
            return t->gameObject().shared_from_this();
    }
    return nullptr;
}

std::shared_ptr<const ObjectStore::ComponentList> ObjectStore::components() const {
    if (m_componentsDirty || !m_components) {
        // A new list is built instead of editing the old one, so a caller still walking an earlier
        // snapshot is not disturbed.
        auto list = std::make_shared<ComponentList>();
        for (auto& o : m_objects) list->insert(list->end(), o->components().begin(), o->components().end());
        m_components = std::move(list);
        m_componentsDirty = false;
        ++m_componentsGeneration;
    }
    return m_components;
}

const std::vector<std::uint32_t>& ObjectStore::indicesOf(std::type_index type, TypeTest isA) const {
    // This call comes first because it may raise the generation that the entry is compared with
    // below.
    const auto list = components();
    // Entries are keyed by type alone, so a given type must always come with the same test. The
    // returned reference survives the adding of other types, but its contents are refilled after a
    // change.
    TypeIndices& entry = m_byType[type];
    if (entry.generation != m_componentsGeneration) {
        entry.indices.clear();
        for (std::size_t i = 0; i < list->size(); ++i)
            if (isA(*(*list)[i])) entry.indices.push_back(static_cast<std::uint32_t>(i));
        entry.generation = m_componentsGeneration;
    }
    return entry.indices;
}

}  // namespace Baizora
