#pragma once
// Everything the game asks of its host: the scene and its queries, templates and scene loads,
// time, routines, tweens, settings, randomness, the log and adverts.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "host/Adverts.h"
#include "host/EngineAccess.h"
#include "host/GameObject.h"
#include "host/Graphics.h"
#include "host/Gui.h"
#include "host/Input.h"
#include "host/Log.h"
#include "host/Physics.h"
#include "host/Random.h"
#include "host/Ref.h"
#include "host/Routine.h"
#include "host/Screen.h"
#include "host/Settings.h"
#include "host/TextMetrics.h"
#include "host/Texture.h"
#include "host/Time.h"
#include "host/Tweens.h"

namespace Baizora {

class World {
public:
    virtual ~World() = default;

    // --- Scene objects -------------------------------------------------------------------------
    // A new empty, active object (a root unless a parent is given).
    virtual Ref<GameObject> createObject(std::string name, Transform* parent = nullptr) = 0;
    // Instantiates the template `content/templates/<name>.json` at a world pose. Its components are
    // awake and enabled (so subscribed) before this returns; their first frame comes later. A missing
    // template returns an empty Ref and a log line; a broken one is reported as a content error too.
    virtual Ref<GameObject> instantiate(std::string_view templateName, glm::vec3 position = {},
                                        glm::quat rotation = {1, 0, 0, 0}) = 0;
    // Destroys the object and its children at the end of the frame.
    virtual void destroy(GameObject& object) = 0;
    // The root object survives later scene loads.
    virtual void keepAcrossLoads(GameObject& object) = 0;
    // First object with this name (or slash path from a root) in creation order, active or not.
    virtual Ref<GameObject> find(std::string_view nameOrPath) const = 0;

    // Every component of an active object that is a T (or derives from one), in creation order.
    template <class T>
    std::vector<Ref<T>> findAll() const {
        const ComponentsOfType found = componentsOfType(typeid(T), &isA<T>);
        std::vector<Ref<T>> out;
        out.reserve(found.indices.size());
        for (std::uint32_t i : found.indices)
            if (const auto& c = (*found.components)[i]; c->gameObject().activeInHierarchy())
                out.emplace_back(std::static_pointer_cast<T>(c));
        return out;
    }
    template <class T>
    Ref<T> findFirst() const {
        const ComponentsOfType found = componentsOfType(typeid(T), &isA<T>);
        for (std::uint32_t i : found.indices)
            if (const auto& c = (*found.components)[i]; c->gameObject().activeInHierarchy())
                return Ref<T>(std::static_pointer_cast<T>(c));
        return {};
    }

    // --- Scenes --------------------------------------------------------------------------------
    // Loads `content/scenes/<index>.json` at the end of the frame, replacing every object not kept.
    virtual void loadScene(int index) = 0;
    // Index of the scene loaded last (-1 before any).
    virtual int sceneIndex() const = 0;

    // --- Services ------------------------------------------------------------------------------
    virtual Time& time() = 0;
    virtual void startRoutine(Component& owner, Routine routine) = 0;
    virtual Tweens& tweens() = 0;
    virtual Settings& settings() = 0;
    virtual Random& random() = 0;
    virtual Log& log() = 0;
    virtual Adverts& adverts() = 0;
    virtual Physics& physics() = 0;
    virtual Input& input() = 0;
    virtual Screen& screen() = 0;
    virtual Graphics& graphics() = 0;
    virtual Gui& gui() = 0;
    virtual const TextMetrics& textMetrics() = 0;
    // The picture content/textures/<name>.png, loaded once; nullptr (and a log line) if it is missing.
    virtual TextureRef texture(std::string_view name) = 0;

protected:
    using ComponentList = std::vector<std::shared_ptr<Component>>;
    using TypeTest = bool (*)(const Component&);
    // Every component of the scene, and the positions in it of those of one type. The indices stay
    // valid until the next query; the list keeps its components alive while the caller walks it.
    struct ComponentsOfType {
        std::shared_ptr<const ComponentList> components;
        const std::vector<std::uint32_t>& indices;
    };
    // `test` tells the type's components apart; it is asked only when the scene's components change.
    virtual ComponentsOfType componentsOfType(std::type_index type, TypeTest test) const = 0;

    friend class EngineAccess<World>;
    // A component joined an object; the frame loop's list of components must include it.
    virtual void componentAttached() {}

private:
    template <class T>
    static bool isA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
};

}  // namespace Baizora
