/*
 * Pairs each HubEvent object with a small static function that raises it, so a sender needs to
 * know neither the receivers nor their types. A receiver subscribes a handler to the event object,
 * as CameraRig does in onEnable, and the raising function forwards its arguments to the event. The
 * lists are process-wide state, so a subscription that is not undone would outlast the scene it
 * came from.
 */
#pragma once
// The game's event hub: the one place through which components tell each other what happened.
// Static only; its twenty subscriber lists live for the whole process, across scene loads.
// Components subscribe when enabled, through their subscription list, which is undone when they are
// disabled:
//   void PoolBall::onEnable() { subscribe<&PoolBall::onFireBall>(BaseGameManager::onFireBall); }
#include <string>

#include <glm/glm.hpp>

#include "game/hub/HubEvent.h"
#include "host/Ref.h"
#include "host/Transform.h"

namespace Baizora {

// Named here only as the argument of Ref, so this header needs no include of the ball's own
// header.
class PoolBall;

class BaseGameManager {
public:
    BaseGameManager() = delete;

    using OnIsMyTurn = HubEvent<bool, int>::Handler;
    using OnBallStop = HubEvent<void>::Handler;
    using OnSpawnPlayers = HubEvent<void, int, int>::Handler;
    using OnConnect = HubEvent<void, bool, int, int, int>::Handler;
    using OnSetStripesOrSolids = HubEvent<void, int, bool>::Handler;
    using OnFoul = HubEvent<void, const std::string&>::Handler;
    using OnWhiteBallHitBall = HubEvent<void, bool, Ref<PoolBall>>::Handler;
    using OnBallHitBall = HubEvent<void, glm::vec3>::Handler;
    using OnBallHitWall = HubEvent<void, glm::vec3>::Handler;
    using OnButtonPress = HubEvent<void, const std::string&>::Handler;
    using OnSetActiveBall = HubEvent<void, Ref<Transform>>::Handler;
    using OnResetPlayer = HubEvent<void, int>::Handler;
    using OnPlayerTurn = HubEvent<void, int>::Handler;
    using OnFireBall = HubEvent<void>::Handler;
    using OnGameStart = HubEvent<void>::Handler;
    using OnShowTitleCard = HubEvent<void, const std::string&>::Handler;
    using OnGamePause = HubEvent<void, bool>::Handler;
    using OnGameOver = HubEvent<void, const std::string&>::Handler;
    using OnBallEnterPocket = HubEvent<void, const std::string&, Ref<PoolBall>>::Handler;
    using OnToggleAudio = HubEvent<void>::Handler;

    // Being inline, these statics are defined here once and every source file that includes the
    // header shares the same lists. This is the one event whose handlers return a value; the
    // others are void, so their senders get no answer back.
    static inline HubEvent<bool, int> onIsMyTurn;
    static inline HubEvent<void> onBallStop;
    static inline HubEvent<void, int, int> onSpawnPlayers;
    static inline HubEvent<void, bool, int, int, int> onConnect;
    static inline HubEvent<void, int, bool> onSetStripesOrSolids;
    static inline HubEvent<void, const std::string&> onFoul;
    static inline HubEvent<void, bool, Ref<PoolBall>> onWhiteBallHitBall;
    // This event and onBallHitWall take the same argument, so the compiler cannot tell when a
    // handler is attached to the wrong one.
    static inline HubEvent<void, glm::vec3> onBallHitBall;
    static inline HubEvent<void, glm::vec3> onBallHitWall;
    // Different buttons share this one event, so a handler has to compare the id itself, as
    // CameraRig does with its view button.
    static inline HubEvent<void, const std::string&> onButtonPress;
    static inline HubEvent<void, Ref<Transform>> onSetActiveBall;
    static inline HubEvent<void, int> onResetPlayer;
    static inline HubEvent<void, int> onPlayerTurn;
    // CameraRig treats the balls as rolling from this event until onBallStop or the next
    // onPlayerTurn, and its view cycle skips the aim view in between.
    static inline HubEvent<void> onFireBall;
    static inline HubEvent<void> onGameStart;
    static inline HubEvent<void, const std::string&> onShowTitleCard;
    static inline HubEvent<void, bool> onGamePause;
    static inline HubEvent<void, const std::string&> onGameOver;
    static inline HubEvent<void, const std::string&, Ref<PoolBall>> onBallEnterPocket;
    static inline HubEvent<void> onToggleAudio;

    // The last-subscribed handler's answer; false when nobody listens.
    static bool isMyTurn(int playerID) { return onIsMyTurn.raise(playerID); }
    static void ballStopped() { onBallStop.raise(); }
    static void spawnPlayers(int nomHumans, int nomAI) { onSpawnPlayers.raise(nomHumans, nomAI); }
    // Three neighbouring ints mean a swapped pair still compiles, so keep the order lvl,
    // nomPlayers, nomAI at each call.
    static void connect(bool offlineMode, int lvl, int nomPlayers, int nomAI) {
        onConnect.raise(offlineMode, lvl, nomPlayers, nomAI);
    }
    static void setStripesOrSolids(int playerIndex, bool greater8) {
        onSetStripesOrSolids.raise(playerIndex, greater8);
    }
    static void foul(const std::string& foul) { onFoul.raise(foul); }
    // The Ref is taken by value and moved on, so a caller that passes its own Ref as it stands
    // keeps it.
    static void whiteBallHitBall(bool hitBall, Ref<PoolBall> ball) {
        onWhiteBallHitBall.raise(hitBall, std::move(ball));
    }
    static void ballHitBall(glm::vec3 vel) { onBallHitBall.raise(vel); }
    static void ballHitWall(glm::vec3 vel) { onBallHitWall.raise(vel); }
    static void buttonPress(const std::string& buttonID) { onButtonPress.raise(buttonID); }
    static void setActiveBall(Ref<Transform> t) { onSetActiveBall.raise(std::move(t)); }
    static void resetPlayer(int playerIndex) { onResetPlayer.raise(playerIndex); }
    static void playersTurn(int playerIndex) { onPlayerTurn.raise(playerIndex); }
    static void fireBall() { onFireBall.raise(); }
    static void startGame() { onGameStart.raise(); }
    static void showTitleCard(const std::string& title) { onShowTitleCard.raise(title); }
    static void pauseGame(bool pause) { onGamePause.raise(pause); }
    static void gameover(const std::string& results) { onGameOver.raise(results); }
    static void ballEnterPocket(const std::string& id, Ref<PoolBall> ball) {
        onBallEnterPocket.raise(id, std::move(ball));
    }
    static void toggleAudio() { onToggleAudio.raise(); }

    // Total handlers over all twenty events; tests use it to prove a scene left nothing behind.
    static std::size_t subscriberCount() {
        // A new event has to be added to this sum by hand; left out, its remaining handlers would
        // go uncounted.
        return onIsMyTurn.size() + onBallStop.size() + onSpawnPlayers.size() + onConnect.size() +
               onSetStripesOrSolids.size() + onFoul.size() + onWhiteBallHitBall.size() +
               onBallHitBall.size() + onBallHitWall.size() + onButtonPress.size() + onSetActiveBall.size() +
               onResetPlayer.size() + onPlayerTurn.size() + onFireBall.size() + onGameStart.size() +
               onShowTitleCard.size() + onGamePause.size() + onGameOver.size() + onBallEnterPocket.size() +
               onToggleAudio.size();
    }
};

}  // namespace Baizora
