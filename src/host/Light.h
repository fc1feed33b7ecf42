#pragma once
// A light: directional (along its object's forward axis, like the sun), a point light, or a spot
// light shining along the forward axis. The renderer reads it; it is data only.
#include <glm/glm.hpp>

#include "host/Component.h"

namespace Baizora {

class Light final : public Component {
public:
    enum class Type { DIRECTIONAL, POINT, SPOT };

    Type type = Type::DIRECTIONAL;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;   // multiplies the colour; 1 is a plain light
    float range = 10.0f;      // world units a point or spot light reaches; a directional light ignores it
    float spotAngle = 30.0f;  // full cone angle of a spot light, degrees

    void visitFields(FieldVisitor& v) override;

private:
    // Joins and leaves the renderer's list of its kind.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Baizora
