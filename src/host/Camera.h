#pragma once
// A perspective camera looking along its object's forward axis. Screen points are pixels with the
// origin at the bottom-left; their z is the distance in front of the camera, in world units.
// The conversions need no window: they use the world's screen size.
#include <glm/glm.hpp>

#include "host/Component.h"
#include "host/Ref.h"

namespace Baizora {

class World;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 500.0f;
    bool isMain = false;  // the main camera; without one, the first active camera

    void visitFields(FieldVisitor& v) override;

    static Ref<Camera> main(const World& world);

    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
    Ray screenPointToRay(glm::vec2 screen) const;

private:
    // Camera-space basis: forward, up and screen-right in world space.
    void basis(glm::vec3& forward, glm::vec3& up, glm::vec3& right) const;
};

}  // namespace Baizora
