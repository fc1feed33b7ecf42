/*
 * Eases objects towards a target position, with at most one tween per object. The move calls queue
 * a tween through add(), and each advance() steps the list, drops what has arrived and then runs
 * the completion call-backs. A finished tween is marked by its emptied object reference.
 */
#include "engine/core/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace Baizora {

// Halfway in time the curve is nearly done: t = 0.5 gives (1 - 2^-5) / (1 - 2^-10), about 0.97.
float TweenRunner::easeOutExpo(float t) {
    if (t >= 1.0f) return 1.0f;
    if (t <= 0.0f) return 0.0f;
    // Scaled so that the curve ends exactly at 1 instead of at 1 - 2^-10.
    return (1.0f - std::pow(2.0f, -10.0f * t)) / (1.0f - std::pow(2.0f, -10.0f));
}

void TweenRunner::add(Ref<GameObject> object, bool moveY, glm::vec2 to, float seconds, TweenOptions options) {
    if (!object) return;
    // A new tween replaces the object's current one, whose onComplete is then not called.
    std::erase_if(m_tweens, [&](const Tween& t) { return t.object == object; });
    Tween t;
    t.object = std::move(object);
    t.moveY = moveY;
    t.to = to;
    t.seconds = std::max(seconds, 0.0f);
    // A delay of 0.5 starts the clock at -0.5; time that overshoots zero already counts as
    // movement.
    t.elapsed = -std::max(options.delay, 0.0f);
    t.options = std::move(options);
    m_tweens.push_back(std::move(t));
}

void TweenRunner::moveX(Ref<GameObject> object, float x, float seconds, TweenOptions options) {
    add(std::move(object), false, {x, 0.0f}, seconds, std::move(options));
}

void TweenRunner::moveXY(Ref<GameObject> object, glm::vec2 xy, float seconds, TweenOptions options) {
    add(std::move(object), true, xy, seconds, std::move(options));
}

bool TweenRunner::isMoving(const Ref<GameObject>& object) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const Tween& t) { return t.object == object; });
}

void TweenRunner::advance(float gameDelta, float realDelta) {
    std::vector<std::function<void()>> finished;
    for (auto& t : m_tweens) {
        GameObject* o = t.object.get();
        if (!o) continue;
        t.elapsed += t.options.realTime ? realDelta : gameDelta;
        if (t.elapsed < 0.0f) continue;
        Transform& tr = o->transform();
        glm::vec3 p = tr.position();
        if (!t.started) {  // the start point is where the object is when the delay ends
            t.started = true;
            t.from = {p.x, p.y};
        }
        // A duration of zero jumps straight to the target and avoids dividing by zero.
        const float k = t.seconds > 0.0f ? easeOutExpo(t.elapsed / t.seconds) : 1.0f;
        p.x = t.from.x + (t.to.x - t.from.x) * k;
        if (t.moveY) p.y = t.from.y + (t.to.y - t.from.y) * k;
        tr.setPosition(p);
        if (k >= 1.0f) {
            if (t.options.onComplete) finished.push_back(std::move(t.options.onComplete));
            // Only marks the tween: erasing here would invalidate the loop's iterators.
            t.object.reset();
        }
    }
    std::erase_if(m_tweens, [](const Tween& t) { return !t.object; });
    // Call-backs run last: they may start new tweens.
    for (auto& f : finished) f();
}

}  // namespace Baizora
