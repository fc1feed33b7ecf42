/*
 * Exposes a light's settings as named, bounded fields, and keeps the light on its world's render
 * list only between onEnable and onDisable.
 */
#include "host/Light.h"

#include "engine/render/RenderLists.h"
#include "host/Fields.h"

namespace Baizora {

void Light::visitFields(FieldVisitor& v) {
    v.field("lightType", type, {"directional", "point", "spot"});  // "type" names the component
    v.field("color", color);
    v.field("intensity", intensity, Bounds::atLeast(0.0));
    v.field("range", range, Bounds::above(0.0));
    // In degrees, short of both a closed cone and a flat one.
    v.field("spotAngle", spotAngle, Bounds{1.0, 179.0});
}

void Light::onEnable() {
    RenderLists::of(world()).all<Light>().join(*this);
}

void Light::onDisable() {
    RenderLists::of(world()).all<Light>().leave(*this);
}

}  // namespace Baizora
