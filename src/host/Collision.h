#pragma once
// What a component learns about a contact or trigger entry: the other participant and where.
#include <glm/glm.hpp>

#include "host/Ref.h"

namespace Baizora {

class GameObject;
class Collider;

struct Collision {
    Ref<GameObject> other;             // the other participant's scene object
    glm::vec3 point{0.0f};             // a contact point in world space
    glm::vec3 normal{0.0f};            // contact normal, pointing from the other body toward this one
    glm::vec3 relativeVelocity{0.0f};  // velocity of this body relative to the other, world units/s
};

// A pointer press, drag or release over a component's collider.
struct PointerEvent {
    glm::vec2 screen{0.0f};  // pixels, origin bottom-left
    int pointerId = 0;       // 0 for the mouse, finger ids for touches
};

}  // namespace Baizora
