#pragma once
// The running components of one kind in the order of creation: their objects' order of creation,
// then their place on the object. The components keep it themselves, joining in onEnable and
// leaving in onDisable, so a reader walks it without searching the scene. A component disabled and
// enabled again goes back to its old place.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObjectAccess.h"
#include "host/Assert.h"
#include "host/GameObject.h"

namespace Baizora {

template <class T>
class EnabledList {
public:
    void join(T& component) {
        const Place place = placeOf(component);
        const auto at = std::lower_bound(m_places.begin(), m_places.end(), place);
        BAIZORA_ASSERT(at == m_places.end() || *at != place, "a component joined its list twice");
        m_items.insert(m_items.begin() + (at - m_places.begin()), &component);
        m_places.insert(at, place);
    }
    void leave(T& component) {
        const auto at = std::lower_bound(m_places.begin(), m_places.end(), placeOf(component));
        const auto index = at - m_places.begin();
        BAIZORA_ASSERT(at != m_places.end() && m_items[static_cast<std::size_t>(index)] == &component,
                       "a component left a list it had not joined");
        m_items.erase(m_items.begin() + index);
        m_places.erase(at);
    }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    T* front() const { return m_items.empty() ? nullptr : m_items.front(); }

private:
    struct Place {
        std::uint64_t object = 0;
        std::size_t component = 0;
        auto operator<=>(const Place&) const = default;
    };
    // Components are never taken off an object, so a component's place does not change.
    static Place placeOf(const T& c) {
        const auto& onObject = c.gameObject().components();
        const auto it =
            std::find_if(onObject.begin(), onObject.end(), [&](const auto& p) { return p.get() == &c; });
        return {GameObjectAccess::serial(c.gameObject()), static_cast<std::size_t>(it - onObject.begin())};
    }

    std::vector<Place> m_places;  // sorted; beside m_items, one for one
    std::vector<T*> m_items;
};

}  // namespace Baizora
