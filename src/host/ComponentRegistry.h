#pragma once
// Component types that scene and template files may name, each with its factory.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/Component.h"

namespace Baizora {

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    template <class T>
    void add(std::string name) {
        m_factories[std::move(name)] = [] { return std::make_shared<T>(); };
    }
    // A new component with its constructor defaults, or nullptr for an unknown type.
    std::shared_ptr<Component> create(std::string_view name) const {
        auto it = m_factories.find(name);
        return it == m_factories.end() ? nullptr : it->second();
    }

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

}  // namespace Baizora
