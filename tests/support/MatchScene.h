#pragma once
// A real match scene from content/ (1 eight-ball, 2 nine-ball) on real physics, with two players
// from the HumanPlayer templates and helpers to play scripted shots as a person would.
#include "game/cue/PoolCue.h"
#include "game/match/PoolGameScript.h"
#include "support/MatchRig.h"

namespace Baizora::test {

class MatchScene {
public:
    explicit MatchScene(int scene, int humans = 2, int computers = 0)
        : t(gameComponents(), BAIZORA_DEFAULT_CONTENT_DIR) {
        hub.clock = &t->time();
        t->settings().setInt("nomHumans", humans);
        t->settings().setInt("nomAI", computers);
        loadError = t->loadSceneNow(scene).has_value();
        t.frames(2);
        match = t->findFirst<PoolGameScript>();
        cue = t->findFirst<PoolCue>();
    }

    PoolBall* ball(const std::string& name) const {
        GameObject* o = t.engine->find(name).get();
        return o ? o->getComponent<PoolBall>().get() : nullptr;
    }
    WhiteBall* white() const { return match->whiteBall().get(); }
    // Takes every object ball off the table except those named.
    void keepOnly(const std::vector<std::string>& names) {
        for (auto& b : t.engine->findAll<PoolBall>())
            if (b->ballType != PoolBall::WHITE &&
                std::find(names.begin(), names.end(), b->gameObject().name()) == names.end())
                t->destroy(b->gameObject());
        t.frames(1);
    }
    void place(const std::string& name, float x, float z) {
        ball(name)->transform().setPosition({x, 0.5f, z});
        t.frames(1);
    }
    // Turns the cue ball toward a table point and asks the cue for a fresh aiming guide.
    void aimAt(glm::vec3 point) {
        WhiteBall* w = white();
        w->transform().lookAt({point.x, w->transform().position().y, point.z});
        cue->requestRotate();
        t.frames(1);
    }
    // Aims, sets the power (0..100) and fires; then plays on until the next turn is announced.
    void shoot(glm::vec3 at, float power, float maxSeconds = 60.0f) {
        aimAt(at);
        cue->setPower(power);
        hub.clear();
        cue->requestFire();
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0f); ++i) {
            t.frames(1);
            if (hub.count("playersTurn") > 0 || hub.count("gameover") > 0) return;
        }
    }

    TestEngine t;
    HubJournal hub;
    bool loadError = false;
    Ref<PoolGameScript> match;
    Ref<PoolCue> cue;
};

}  // namespace Baizora::test
