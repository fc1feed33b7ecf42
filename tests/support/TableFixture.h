#pragma once
// A real table template from content/ on real Bullet, with the helpers physics tests need.
#include <string>
#include <vector>

#include "game/GameComponents.h"
#include "game/table/PoolBall.h"
#include "game/table/WhiteBall.h"
#include "support/TestEngine.h"

namespace Baizora::test {

class TableFixture {
public:
    // The bare table of "8Ball" or "9Ball": no match and no players.
    explicit TableFixture(const std::string& game = "8Ball")
        : t(gameComponents(), BAIZORA_DEFAULT_CONTENT_DIR) {
        setup = t->instantiate(game + "Table");
    }

    PoolBall* ball(const std::string& name) const {
        for (auto& b : setup->getComponentsInChildren<PoolBall>())
            if (b->gameObject().name() == name) return b.get();
        return nullptr;
    }
    WhiteBall* cue() const { return setup->getComponentsInChildren<WhiteBall>().front().get(); }
    RigidBody& body(const std::string& name) const { return *ball(name)->rigidbody(); }
    glm::vec3 pos(const std::string& name) const { return ball(name)->transform().position(); }

    // Takes every ball off the table except those named, and lets the first frames run.
    void keepOnly(const std::vector<std::string>& names) {
        for (auto& b : setup->getComponentsInChildren<PoolBall>())
            if (std::find(names.begin(), names.end(), b->gameObject().name()) == names.end())
                t->destroy(b->gameObject());
        step(1);
    }
    void place(const std::string& name, float x, float z) {
        ball(name)->transform().setPosition({x, 0.5f, z});
    }
    // The cue ball and one object ball alone on the table, each at its (x, z).
    void cueBallAnd(const std::string& other, glm::vec2 cueAt, glm::vec2 otherAt) {
        keepOnly({"WhiteBall", other});
        place("WhiteBall", cueAt.x, cueAt.y);
        place(other, otherAt.x, otherAt.y);
    }
    // Fires the cue ball with this launch velocity (mass 1, so impulse = velocity), the tip at
    // (side, height) fractions of the radius.
    void fire(glm::vec3 velocity, glm::vec2 tip = glm::vec2(0.0f)) { cue()->fireBall(velocity, tip); }
    // Sets a ball rolling without slip on the cloth at this velocity.
    void roll(const std::string& name, glm::vec3 velocity) {
        ball(name)->onFireBall();
        body(name).setVelocity(velocity);
        body(name).setAngularVelocity(glm::vec3(velocity.z, 0.0f, -velocity.x) / 0.5f);
    }

    float stepSeconds() const { return t.engine->time().fixedDeltaTime(); }
    // One frame per physics step, so the tests see every step.
    void step(int n) { t.frames(n, stepSeconds()); }
    void run(float seconds) { step(static_cast<int>(seconds / stepSeconds() + 0.5f)); }
    double now() const { return t.engine->time().time(); }

    TestEngine t;
    Ref<GameObject> setup;
};

}  // namespace Baizora::test
