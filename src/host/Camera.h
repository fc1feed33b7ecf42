#pragma once
// A perspective camera looking along its object's forward axis (+z) with its up axis (+y) up. Its
// view and projection matrices are the one camera model: the renderer draws with them and every
// screen/world conversion below is built on them, so drawing and picking always agree. Objects face
// +z in a right-handed world, so the screen's right is forward x up, which is -Transform::right().
// Screen points are pixels with the origin at the bottom-left; their z is the distance in front of
// the camera, in world units. The conversions need no window: they use the world's screen size.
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
    // Narrows the view without touching fieldOfView, which the scene's own choice of angle for the
    // screen's shape may set every frame: things look this many times larger (a camera rig's lens).
    float magnification = 1.0f;
    float nearClip = 0.1f;
    float farClip = 500.0f;
    bool isMain = false;  // the main camera; without one, the first active camera

    void visitFields(FieldVisitor& v) override;

    static Ref<Camera> main(const World& world);

    // World to camera space: x to the screen's right, y up, looking down -z (OpenGL's convention).
    glm::mat4 viewMatrix() const;
    // Camera space to clip space for a screen of this width / height (OpenGL's depth range -1..1).
    glm::mat4 projectionMatrix(float aspect) const;

    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
    Ray screenPointToRay(glm::vec2 screen) const;

private:
    // Joins and leaves the renderer's list of its kind.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Baizora
