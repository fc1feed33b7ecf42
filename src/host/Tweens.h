#pragma once
// Value tweens: move a scene object's x (and y) position to a target, eased out exponentially.
#include <functional>

#include <glm/glm.hpp>

#include "host/Ref.h"

namespace Baizora {

class GameObject;

struct TweenOptions {
    float delay = 0.0f;                // seconds before the move starts
    bool realTime = false;             // run in unscaled time, so it goes on while the game is paused
    std::function<void()> onComplete;  // called once the target is reached (not if the object is gone)
};

class Tweens {
public:
    virtual ~Tweens() = default;
    // Moves the object's world x to `x` over `seconds`. A new tween of the same object replaces the old.
    virtual void moveX(Ref<GameObject> object, float x, float seconds, TweenOptions options = {}) = 0;
    virtual void moveXY(Ref<GameObject> object, glm::vec2 xy, float seconds, TweenOptions options = {}) = 0;
    virtual bool isMoving(const Ref<GameObject>& object) const = 0;
};

}  // namespace Baizora
