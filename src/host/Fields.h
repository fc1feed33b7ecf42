#pragma once
// Configurable fields of a component, declared once in its visitFields(). Scene and template
// loading, defaults (whatever the constructor set) and load errors all come from that one list.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "host/AudioClip.h"
#include "host/Ref.h"
#include "host/RenderAssetNames.h"
#include "host/Texture.h"

namespace Baizora {

class GameObject;
class Component;

// Bounds a numeric field must lie within; values outside fail the load.
struct Bounds {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool minExclusive = false;  // the value must be greater than min, not equal to it

    static Bounds atLeast(double v) { return {v, std::numeric_limits<double>::infinity(), false}; }
    static Bounds above(double v) { return {v, std::numeric_limits<double>::infinity(), true}; }
    bool contains(double v) const { return (minExclusive ? v > min : v >= min) && v <= max; }
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void field(std::string_view name, bool& value) = 0;
    virtual void field(std::string_view name, int& value, Bounds bounds = {}) = 0;
    virtual void field(std::string_view name, float& value, Bounds bounds = {}) = 0;
    virtual void field(std::string_view name, std::string& value) = 0;
    virtual void field(std::string_view name, glm::vec2& value) = 0;
    // Each component is checked against the bounds.
    virtual void field(std::string_view name, glm::vec3& value, Bounds bounds = {}) = 0;
    virtual void field(std::string_view name, glm::vec4& value) = 0;
    // An array of [x, y, z] points, from minCount to maxCount of them; each number within the bounds.
    virtual void field(std::string_view name, std::vector<glm::vec3>& points, int minCount, int maxCount,
                       Bounds bounds = {}) = 0;

    // Assets, written by name and resolved while the file loads: a name with nothing behind it fails
    // the load. A missing or null entry leaves the field empty.
    virtual void field(std::string_view name, TextureRef& texture) = 0;  // content/textures/<name>.png
    // A list of pictures, written as an array of names; a null entry is an empty picture.
    virtual void field(std::string_view name, std::vector<TextureRef>& textures) = 0;
    virtual void field(std::string_view name, AudioClipRef& clip) = 0;  // content/sounds or music/<name>.ogg
    // An array of clip names, in order.
    virtual void field(std::string_view name, std::vector<AudioClipRef>& clips) = 0;
    virtual void field(std::string_view name, MeshName& mesh) = 0;
    virtual void field(std::string_view name, MaterialName& material) = 0;

    // An enumeration stored as its integer value.
    template <class E>
    requires std::is_enum_v<E>
    void field(std::string_view name, E& value, int count) {
        int raw = static_cast<int>(value);
        field(name, raw, Bounds{0, static_cast<double>(count - 1)});
        value = static_cast<E>(raw);
    }

    // An enumeration stored by name: `names[i]` is the text of value i.
    template <class E>
    requires std::is_enum_v<E>
    void field(std::string_view name, E& value, std::initializer_list<const char*> names) {
        int raw = static_cast<int>(value);
        choice(name, raw, names);
        value = static_cast<E>(raw);
    }

    // A layer mask, written as a whole number with bit n for layer n.
    void field(std::string_view name, std::uint32_t& mask) {
        int raw = static_cast<int>(mask);
        field(name, raw);
        mask = static_cast<std::uint32_t>(raw);
    }

    // A reference to another scene object, written as its name or slash path in the same file.
    void field(std::string_view name, Ref<GameObject>& ref) {
        reference(name, "object", [&ref](GameObject& target) {
            ref = objectRef(target);
            return true;
        });
    }
    // A reference to a component of type T on another scene object.
    template <class T>
    requires std::is_base_of_v<Component, T>
    void field(std::string_view name, Ref<T>& ref) {
        reference(name, "component", [&ref](GameObject& target) {
            ref = componentRef<T>(target);
            return static_cast<bool>(ref);
        });
    }

protected:
    virtual void choice(std::string_view name, int& index, std::initializer_list<const char*> names) = 0;
    // `bind` is called once the target is known; it returns false when the target lacks what is needed.
    virtual void reference(std::string_view name, std::string_view kind,
                           std::function<bool(GameObject&)> bind) = 0;

private:
    static Ref<GameObject> objectRef(GameObject& target);
    template <class T>
    static Ref<T> componentRef(GameObject& target);
};

}  // namespace Baizora

#include "host/GameObject.h"

template <class T>
Baizora::Ref<T> Baizora::FieldVisitor::componentRef(GameObject& target) {
    return target.getComponent<T>();
}
inline Baizora::Ref<Baizora::GameObject> Baizora::FieldVisitor::objectRef(GameObject& target) {
    return target.ref();
}
