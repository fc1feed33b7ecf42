#pragma once
// Advances value tweens once per frame, after the updates, in game or real time.
#include <vector>

#include "host/GameObject.h"
#include "host/Tweens.h"

namespace Baizora {

class TweenRunner final : public Tweens {
public:
    void moveX(Ref<GameObject> object, float x, float seconds, TweenOptions options = {}) override;
    void moveXY(Ref<GameObject> object, glm::vec2 xy, float seconds, TweenOptions options = {}) override;
    bool isMoving(const Ref<GameObject>& object) const override;

    void advance(float gameDelta, float realDelta);
    void clear() { m_tweens.clear(); }

    // Exponential ease-out: 0 at t = 0, 1 at t = 1, most of the way there early on.
    static float easeOutExpo(float t);

private:
    struct Tween {
        Ref<GameObject> object;
        bool moveY = false;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        bool started = false;
        float seconds = 0.0f;
        float elapsed = 0.0f;  // negative while the delay runs
        TweenOptions options;
    };
    void add(Ref<GameObject> object, bool moveY, glm::vec2 to, float seconds, TweenOptions options);
    std::vector<Tween> m_tweens;
};

}  // namespace Baizora
