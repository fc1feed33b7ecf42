/*
 * Subscribes to five BaseGameManager events when built and unsubscribes when destroyed, so a test
 * sees what is raised while the object lives. Every handler appends a name to one shared list,
 * which keeps the order across different events. The pocket and first-contact handlers also store
 * their arguments in lists of their own.
 */
#pragma once
// Listens to the hub events of the table for the length of a test and notes them in order.
#include <string>
#include <vector>

#include "game/hub/BaseGameManager.h"
#include "game/table/PoolBall.h"
#include "host/GameObject.h"

namespace Baizora::test {

class HubRecorder {
public:
    struct PocketEvent {
        std::string pocket, ball;
        // Read while the event is being handled, so it tells whether the ball was already marked
        // as pocketed by then; false too when the event carries no ball.
        bool pocketedFlagAtEvent;
    };
    std::vector<std::string> events;
    // Grows in step with the "ballEnterPocket" entries in events, so clearing only one of the two
    // breaks the pairing.
    std::vector<PocketEvent> pockets;
    std::vector<std::string> firstHits;

    HubRecorder() {
        using H = BaseGameManager;
        H::onBallHitBall.subscribe<&HubRecorder::ballHitBall>(this);
        H::onBallHitWall.subscribe<&HubRecorder::ballHitWall>(this);
        H::onWhiteBallHitBall.subscribe<&HubRecorder::whiteBallHitBall>(this);
        H::onBallEnterPocket.subscribe<&HubRecorder::enterPocket>(this);
        H::onFireBall.subscribe<&HubRecorder::fire>(this);
    }
    ~HubRecorder() {
        using H = BaseGameManager;
        // Must mirror the constructor: a handler left subscribed would be called on a destroyed
        // recorder.
        H::onBallHitBall.unsubscribe<&HubRecorder::ballHitBall>(this);
        H::onBallHitWall.unsubscribe<&HubRecorder::ballHitWall>(this);
        H::onWhiteBallHitBall.unsubscribe<&HubRecorder::whiteBallHitBall>(this);
        H::onBallEnterPocket.unsubscribe<&HubRecorder::enterPocket>(this);
        H::onFireBall.unsubscribe<&HubRecorder::fire>(this);
    }
    HubRecorder(const HubRecorder&) = delete;
    HubRecorder& operator=(const HubRecorder&) = delete;

    int count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }

    void ballHitBall(glm::vec3) { events.push_back("ballHitBall"); }
    void ballHitWall(glm::vec3) { events.push_back("ballHitWall"); }
    void fire() { events.push_back("fireBall"); }
    void whiteBallHitBall(bool hitBall, Ref<PoolBall> ball) {
        events.push_back("whiteBallHitBall");
        // True with Ball3 gives "true:Ball3"; false with an empty reference gives "false:none".
        firstHits.push_back((hitBall ? "true:" : "false:") +
                            (ball ? ball->gameObject().name() : std::string("none")));
    }
    void enterPocket(const std::string& id, Ref<PoolBall> ball) {
        events.push_back("ballEnterPocket");
        pockets.push_back({id, ball ? ball->gameObject().name() : "none", ball && ball->pocketed});
    }
};

}  // namespace Baizora::test
