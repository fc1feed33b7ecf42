#pragma once
// A small match with no physics to speak of: frozen balls, a cue ball, two players, the match
// component of one game and the icon strip, with every hub event noted in order.
// Tests raise the table's events (fire, first contact, pockets) directly and let the frames run.
#include <map>
#include <string>
#include <vector>

#include "game/GameComponents.h"
#include "game/hub/BaseGameManager.h"
#include "game/match/PoolGameScript8Ball.h"
#include "game/match/PoolGameScript9Ball.h"
#include "game/players/BasePlayer.h"
#include "game/screens/PoolIcons.h"
#include "game/screens/PoolIcons8Ball.h"
#include "game/table/WhiteBall.h"
#include "host/RigidBody.h"
#include "support/HubJournal.h"
#include "support/TestEngine.h"

namespace Baizora::test {

// The match flow's own events, for tests that compare the whole sequence of a shot's end.
inline const std::vector<std::string_view> kMatchFlow{"showTitleCard", "playersTurn", "foul",
                                                      "ballStopped",   "gameover",    "setStripesOrSolids"};

class MatchRig {
public:
    // game 8 or 9; balls numbered 1..count with eight-ball types by number.
    MatchRig(int game, int count) : t(gameComponents()) {
        hub.clock = &t->time();
        for (int n = 1; n <= count; ++n) {
            auto o = t->createObject("Ball" + std::to_string(n));
            o->transform().setPosition({static_cast<float>(n), 0.5f, 0.0f});
            frozenBody(*o);
            auto b = o->addComponent<PoolBall>();
            b->ballType = n == 8 ? PoolBall::BLACK : (n < 8 ? PoolBall::SOLID : PoolBall::STRIPE);
            b->slowTime = 0.1f;
            balls[n] = b;
        }
        auto w = t->createObject("WhiteBall");
        w->transform().setPosition({-5.0f, 0.5f, 0.0f});
        frozenBody(*w);
        white = w->addComponent<WhiteBall>();
        white->slowTime = 0.1f;
        for (int i = 0; i < 2; ++i) {
            auto p = t->createObject("Player" + std::to_string(i));
            auto bp = p->addComponent<BasePlayer>();
            bp->playerIndex = i;
            bp->playerName = "P" + std::to_string(i);
            players.push_back(bp);
        }
        auto m = t->createObject("Match");
        if (game == 8) {
            match = m->addComponent<PoolGameScript8Ball>();
            t->createObject("Icons")->addComponent<PoolIcons8Ball>();
        } else {
            match = m->addComponent<PoolGameScript9Ball>();
            t->createObject("Icons")->addComponent<PoolIcons>();
        }
        match->minBallSpeed = 1.0f;
        t.frames(1);
        hub.clear();
    }

    // A shot: the cue ball is fired, the given balls touch a cushion, then the listed events.
    void fire() { BaseGameManager::fireBall(); }
    void firstHit(int n) { BaseGameManager::whiteBallHitBall(false, balls[n]); }
    void wall(int n) { balls[n]->hitWall = true; }
    void pocket(int n) {
        BaseGameManager::ballEnterPocket("TopSide", balls[n]);
        if (PoolBall* b = balls[n].get()) b->enterPocket();
    }
    void pocketWhite() {
        BaseGameManager::ballEnterPocket("TopSide", white);
        white->enterPocket();
    }
    // Runs until the shot is judged and the turn handed over (or `seconds` pass).
    void settle(float seconds = 3.0f) { t.frames(static_cast<int>(seconds * 60.0f)); }

    TestEngine t;
    HubJournal hub;
    std::map<int, Ref<PoolBall>> balls;
    Ref<WhiteBall> white;
    std::vector<Ref<BasePlayer>> players;
    Ref<PoolGameScript> match;

private:
    static void frozenBody(GameObject& o) {
        auto rb = o.addComponent<RigidBody>();
        rb->setUseGravity(false);
        rb->setKinematic(true);
    }
};

}  // namespace Baizora::test
