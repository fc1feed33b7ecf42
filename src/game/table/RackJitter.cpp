/*
 * Shifts the object balls once, in awake().
 */
#include "game/table/RackJitter.h"

#include "game/table/PoolBall.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void RackJitter::visitFields(FieldVisitor& v) {
    v.field("maxOffset", maxOffset, Bounds{0.0, 0.1});
}

void RackJitter::awake() {
    Random& random = world().random();
    for (auto& ball : gameObject().getComponentsInChildren<PoolBall>(true)) {
        // The cue ball is skipped before any number is drawn, so it uses up none of the random
        // sequence; each other ball takes two, x first.
        if (ball->ballType == PoolBall::WHITE) continue;
        glm::vec3 p = ball->transform().position();
        p.x += random.range(-maxOffset, maxOffset);
        p.z += random.range(-maxOffset, maxOffset);
        ball->transform().setPosition(p);
    }
}

}  // namespace Baizora
