// Eight-ball judged shot by shot: cards, fouls, the break, groups, the black ball and the turn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/MatchRig.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
constexpr const char* kWhite = PoolGameScript8Ball::kWhitePocketed;
constexpr const char* kBreak = PoolGameScript8Ball::kBreakFoul;
constexpr const char* kNone = PoolGameScript8Ball::kNoContact;

// Plays the break of the rig so that later shots are judged as ordinary ones: four walls, no foul.
void goodBreak(MatchRig& m) {
    m.fire();
    m.firstHit(1);
    for (int n : {1, 2, 3, 4}) m.wall(n);
    m.settle();
    m.hub.clear();
}

struct BreakCase {
    const char* what;
    std::vector<int> walls;
    std::vector<int> pocketed;
    bool whitePocketed;
    std::vector<std::string> cards;  // in the order raised, the turn card last
    bool foul;
};

TEST(EightBall, BreakJudgements) {
    const BreakCase cases[] = {
        {"4 walls, nothing down", {1, 2, 3, 4}, {}, false, {"P1 turn!"}, false},
        {"3 walls, one down", {1, 2, 3}, {5}, false, {kBreak, "P1 turn!"}, true},
        {"no walls, nothing down", {}, {}, false, {kBreak, kNone, "P1 turn!"}, true},
        {"5 walls, cue ball down", {1, 2, 3, 4, 5}, {}, true, {kWhite, "P1 turn!"}, true},
    };
    for (const BreakCase& c : cases) {
        MatchRig m(8, 15);
        m.fire();
        m.firstHit(1);
        for (int n : c.walls) m.wall(n);
        for (int n : c.pocketed) m.pocket(n);
        if (c.whitePocketed) m.pocketWhite();
        m.settle();
        EXPECT_EQ(m.hub.cards(), c.cards) << c.what;
        EXPECT_EQ(m.hub.count("foul"), c.foul ? 1 : 0) << c.what;
        EXPECT_EQ(m.hub.count("playersTurn:1"), 1) << c.what;  // every one of these passes the turn
        EXPECT_EQ(m.players[1]->foul, c.foul) << c.what;
        EXPECT_EQ(m.white->foul, c.foul) << c.what;  // ball in hand after a foul only
    }
}

TEST(EightBall, LaterShotsKeepOrPassTheTurn) {
    {
        MatchRig m(8, 15);
        goodBreak(m);  // player 1 is at the table now
        m.fire();
        m.firstHit(9);
        m.pocket(9);  // one down, no wall: no foul, same player again
        m.settle();
        EXPECT_THAT(m.hub.cards(), ElementsAre("P1 turn!"));
        EXPECT_EQ(m.hub.count("foul"), 0);
        EXPECT_EQ(m.match->playerTurn(), 1);
    }
    {
        MatchRig m(8, 15);
        goodBreak(m);
        m.fire();
        m.firstHit(2);  // balls move but reach no cushion and none drops
        m.settle();
        EXPECT_THAT(m.hub.cards(), ElementsAre(kNone, "P0 turn!"));
        EXPECT_EQ(m.match->playerTurn(), 0);
    }
    {
        MatchRig m(8, 15);
        goodBreak(m);
        m.fire();
        m.firstHit(3);
        m.wall(3);  // a cushion but nothing down: no foul, the turn passes without the pause
        m.settle();
        EXPECT_THAT(m.hub.cards(), ElementsAre("P0 turn!"));
        EXPECT_EQ(m.hub.count("foul"), 0);
    }
}

TEST(EightBall, FoulPausesTwoSecondsOfGameTimeAndStandsStillWhilePaused) {
    MatchRig m(8, 15);
    m.fire();
    m.firstHit(1);  // a break with no walls: foul
    m.t.frames(30);
    ASSERT_EQ(m.hub.count("foul"), 1);
    const double foulAt = m.hub.timeOf("foul");
    m.t->time().setTimeScale(0.0f);
    m.t.frames(600);  // ten seconds of real time, paused
    EXPECT_EQ(m.hub.count("playersTurn:1"), 0);
    m.t->time().setTimeScale(1.0f);
    m.settle();
    const double turnAt = m.hub.timeOf("playersTurn:1");
    EXPECT_NEAR(turnAt - foulAt, 2.0, 1.0 / 60.0 + 1e-6);
    // Order of the end of the shot: cards, foul, all-stopped, then the turn.
    EXPECT_THAT(m.hub.lines(kMatchFlow),
                ElementsAre("showTitleCard:" + std::string(kBreak), "showTitleCard:" + std::string(kNone),
                            "foul", "ballStopped", "showTitleCard:P1 turn!", "playersTurn:1"));
}

TEST(EightBall, PocketedCueBallIsResetTheFrameAfterTheShotBeforeTheTurnChange) {
    MatchRig m(8, 15);
    goodBreak(m);
    m.white->transform().setPosition({7, 0.5f, 3});
    m.fire();
    m.firstHit(4);
    m.pocket(4);
    m.pocketWhite();
    EXPECT_TRUE(m.white->pocketed);
    int framesToStop = 0;
    while (m.hub.count("ballStopped") == 0 && framesToStop < 600) {
        m.t.frames(1);
        ++framesToStop;
    }
    // The frame after the shot is judged: reset to its spot, IDLE, while the turn has not changed yet.
    m.t.frames(1);
    EXPECT_EQ(m.white->m_state, PoolBall::IDLE);
    EXPECT_EQ(m.hub.count("playersTurn:0"), 0);
    m.settle();
    EXPECT_EQ(m.hub.count("playersTurn:0"), 1);  // a foul: the turn passes with ball in hand
    EXPECT_TRUE(m.players[0]->foul);
}

TEST(EightBall, FirstNumberedBallDownDecidesTheGroupsOnce) {
    MatchRig m(8, 15);
    goodBreak(m);  // player 1 shoots
    m.fire();
    m.firstHit(3);
    m.pocket(3);  // a solid drops first
    m.settle();
    EXPECT_EQ(m.hub.count("setStripesOrSolids:1:false"), 1);
    EXPECT_EQ(m.hub.count("setStripesOrSolids:0:true"), 1);
    EXPECT_EQ(m.players[1]->group(), -1);  // solids
    EXPECT_EQ(m.players[0]->group(), 1);   // stripes
    m.hub.clear();
    m.fire();
    m.firstHit(12);
    m.pocket(12);
    m.settle();
    EXPECT_EQ(m.hub.count("setStripesOrSolids:0:true") + m.hub.count("setStripesOrSolids:1:false"),
              0);  // never again
}

TEST(EightBall, BlackBallDecidesAtOnce) {
    {
        // Down before the groups are given (on the break): the shooter loses, and nothing follows.
        MatchRig m(8, 15);
        m.fire();
        m.firstHit(8);
        m.pocket(8);
        m.settle();
        EXPECT_THAT(m.hub.lines(kMatchFlow), ElementsAre("gameover:P0 Loses!"));
        EXPECT_TRUE(m.match->isGameOver());
        EXPECT_EQ(m.match->state(), PoolGameScript::ROLLING);  // decided mid-shot, it stays there
    }
    {
        // Group cleared, the cue ball following the black in: the shooter wins.
        MatchRig m(8, 15);
        goodBreak(m);  // player 1 to play
        m.fire();
        m.firstHit(9);
        m.pocket(9);  // player 1 takes the stripes
        m.settle();
        for (int n = 10; n <= 15; ++n) m.pocket(n);  // the rest of the stripes, as if over earlier shots
        m.hub.clear();
        m.fire();
        m.firstHit(8);
        m.pocket(8);
        m.pocketWhite();
        m.settle();
        EXPECT_THAT(m.hub.lines(kMatchFlow), ElementsAre("gameover:P1 Wins!"));
    }
    {
        // A ball of the shooter's group still on the table: the shooter loses.
        MatchRig m(8, 15);
        goodBreak(m);
        m.fire();
        m.firstHit(1);
        m.pocket(1);  // player 1 takes the solids; 2 to 7 remain
        m.settle();
        m.hub.clear();
        m.fire();
        m.firstHit(8);
        m.pocket(8);
        m.settle();
        EXPECT_THAT(m.hub.lines(kMatchFlow), ElementsAre("gameover:P1 Loses!"));
    }
}

TEST(EightBall, BallEnteringTwoTriggersIsCountedOnce) {
    MatchRig m(8, 15);
    goodBreak(m);
    m.fire();
    m.firstHit(5);
    BaseGameManager::ballEnterPocket("TopSide", m.balls[5]);
    m.balls[5]->enterPocket();
    BaseGameManager::ballEnterPocket("TopFoot", m.balls[5]);  // before it is removed
    EXPECT_EQ(m.match->getNomBallsPocketed(), 1);
    m.settle();
    EXPECT_THAT(m.hub.cards(), ElementsAre("P1 turn!"));
}

TEST(EightBall, FoulFlagLeftFromTheLastShotShowsNoEmptyCard) {
    MatchRig m(8, 15);
    goodBreak(m);
    m.fire();
    m.firstHit(2);
    m.settle();  // foul: no wall, nothing down; player 0 gets ball in hand
    m.hub.clear();
    m.fire();  // the cue ball touches nothing: the foul flag is still set when judged
    m.pocketWhite();
    m.settle();
    EXPECT_THAT(m.hub.cards(), ElementsAre(kWhite, kNone, "P1 turn!"));
    for (auto& c : m.hub.cards()) EXPECT_FALSE(c.empty());
}

TEST(MatchFlow, OnePlayerKeepsTheTableAndGameStartRebuildsThePlayers) {
    MatchRig m(9, 9);
    m.players[1]->gameObject().setActive(false);
    BaseGameManager::startGame();
    EXPECT_EQ(m.match->players().size(), 1u);
    EXPECT_THAT(m.hub.lines(kMatchFlow), ElementsAre("playersTurn:0"));
    m.hub.clear();
    m.fire();  // a miss: a foul, but nobody to hand the table to
    m.settle();
    EXPECT_EQ(m.hub.count("playersTurn:0"), 1);
    EXPECT_EQ(m.match->playerTurn(), 0);
}

TEST(MatchFlow, InactiveBallNeverHoldsUpTheEndOfAShot) {
    MatchRig m(8, 15);
    m.balls[6]->gameObject().setActive(false);
    m.fire();
    m.firstHit(1);
    for (int n : {1, 2, 3, 4}) m.wall(n);
    m.settle();
    EXPECT_EQ(m.hub.count("ballStopped"), 1);
}

TEST(MatchFlow, TurnQueryAnswersForTheCurrentPlayer) {
    MatchRig m(8, 15);
    m.fire();
    m.firstHit(1);
    m.settle();  // the turn passes to player 1
    EXPECT_TRUE(BaseGameManager::isMyTurn(1));
    EXPECT_FALSE(BaseGameManager::isMyTurn(0));
}

}  // namespace
}  // namespace Baizora::test
