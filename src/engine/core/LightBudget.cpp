/*
 * Counts a file's lights against two separate renderer limits, one for directional lights and one
 * for the rest. The lights already in the scene are tallied first; the file's own are then added
 * one at a time in the order of file.created, so the error can name the exact light that crosses a
 * limit.
 */
#include "engine/core/LightBudget.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/render/RenderScene.h"
#include "host/Light.h"

namespace Baizora {
namespace {

struct Count {
    std::size_t lamps = 0;
    std::size_t fills = 0;
};

bool isFill(const Light& light) {
    return light.type == Light::Type::DIRECTIONAL;
}

template <class Visit>
void forEachLight(const GameObject& object, Visit&& visit) {
    for (const auto& c : object.components())
        if (const auto* light = dynamic_cast<const Light*>(c.get())) visit(*light);
}

// The last two digits are looked at first because 11, 12 and 13 take "th" whatever their last
// digit: 21 gives "21st", 111 gives "111th".
std::string ordinal(std::size_t n) {
    const std::size_t tens = n % 100, units = n % 10;
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
                         : units == 1             ? "st"
                         : units == 2             ? "nd"
                         : units == 3             ? "rd"
                                                  : "th";
    return std::to_string(n) + suffix;
}

// The object's slash path from the top of the file, as content errors name objects.
std::string pathInFile(const GameObject& object, const ContentBuild& file) {
    std::string path = object.name();
    // The climb stops at the first parent the file did not create, so a file attached under a
    // scene object still gets paths relative to its own top.
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const GameObject* up = &t->gameObject();
        if (std::none_of(file.created.begin(), file.created.end(),
                         [&](const auto& o) { return o.get() == up; }))
            break;
        path = up->name() + "/" + path;
    }
    return path;
}

}  // namespace

std::optional<ContentError> checkLightBudget(const ContentBuild& file, const ObjectStore* scene) {
    Count there;
    if (scene)
        for (const auto& o : scene->objects()) {
            // The file's own objects may already be in the store; without this test their lights
            // would count twice.
            if (o->destroyRequested() ||
                std::find(file.created.begin(), file.created.end(), o) != file.created.end())
                continue;
            forEachLight(*o, [&](const Light& light) { ++(isFill(light) ? there.fills : there.lamps); });
        }
    Count mine;
    std::optional<ContentError> refused;
    for (const auto& o : file.created)
        forEachLight(*o, [&](const Light& light) {
            // The visitor cannot end the walk, so later lights are passed over to keep the first
            // refusal.
            if (refused) return;
            const bool fill = isFill(light);
            const std::size_t n = ++(fill ? mine.fills : mine.lamps);
            const std::size_t already = fill ? there.fills : there.lamps;
            const std::size_t most = fill ? render::LightSetup::kMaxFills : render::LightSetup::kMaxLamps;
            // Reaching the limit is allowed. With a limit of 4 and 3 in the scene, the file's
            // first light passes (3 + 1) and its second is refused as the 5th.
            if (already + n <= most) return;
            std::string what =
                "a " + ordinal(already + n) + (fill ? " directional light" : " point or spot light");
            if (already > 0) what += ", counting the " + std::to_string(already) + " already in the scene";
            what += "; the renderer draws " + std::to_string(most) + " at most";
            refused = ContentError{file.file, pathInFile(*o, file), "Light.lightType", what};
        });
    return refused;
}

}  // namespace Baizora
