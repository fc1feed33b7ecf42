// Nine-ball: the lowest ball first, the cue ball down, and the nine ball by the count.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/MatchRig.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;
constexpr const char* kLowest = PoolGameScript9Ball::kLowestFirst;
constexpr const char* kWhite = PoolGameScript9Ball::kWhitePocketed;

TEST(NineBall, LowestBallFirstKeepsTheTurnAndAnyOtherIsAFoul) {
    {
        MatchRig m(9, 9);
        m.fire();
        m.firstHit(1);
        m.pocket(4);
        m.settle();
        EXPECT_THAT(m.hub.cards(), ElementsAre("P0 turn!"));
        EXPECT_EQ(m.hub.count("foul"), 0);
    }
    {
        MatchRig m(9, 9);
        m.fire();
        m.firstHit(3);
        m.pocket(2);  // dropped on a foul: stays down, and the turn still passes after 2 s
        m.settle(1.0f);
        EXPECT_EQ(m.hub.count("playersTurn:1"), 0);
        m.settle(2.0f);
        EXPECT_THAT(m.hub.cards(), ElementsAre(kLowest, "P1 turn!"));
        EXPECT_FALSE(m.balls[2]);
        EXPECT_TRUE(m.players[1]->foul);
    }
    {
        MatchRig m(9, 9);
        m.fire();
        m.firstHit(3);
        m.pocketWhite();  // only the cue-ball card
        m.settle();
        EXPECT_THAT(m.hub.cards(), ElementsAre(kWhite, "P1 turn!"));
    }
}

TEST(NineBall, LowestBallFollowsWhatHasDropped) {
    MatchRig m(9, 9);
    m.pocket(1);
    m.pocket(2);
    m.t.frames(1);  // the dropped balls are gone at the end of the frame
    auto* rules = static_cast<PoolGameScript9Ball*>(m.match.get());
    EXPECT_EQ(rules->getLowestPoolBall(), 3);
    m.hub.clear();
    m.fire();
    m.firstHit(4);
    m.settle();
    EXPECT_EQ(m.hub.cards().front(), kLowest);
}

TEST(NineBall, CueBallTouchingNothingIsAFoulWithTheLowestBallCard) {
    MatchRig m(9, 9);
    m.fire();
    m.settle();
    EXPECT_THAT(m.hub.cards(), ElementsAre(kLowest, "P1 turn!"));
    EXPECT_EQ(m.hub.count("foul"), 1);
    m.hub.clear();
    m.fire();  // the next shot is legal again
    m.firstHit(1);
    m.pocket(5);
    m.settle();
    EXPECT_THAT(m.hub.cards(), ElementsAre("P1 turn!"));
}

TEST(NineBall, NineBallWinsOnlyAsTheNinthBallDown) {
    {
        MatchRig m(9, 9);
        m.fire();
        m.firstHit(1);
        m.pocket(9);  // on a combination, with eight balls still up
        m.settle();
        EXPECT_THAT(m.hub.lines(kMatchFlow), ElementsAre("gameover:P0 Loses!"));
    }
    {
        MatchRig m(9, 9);
        for (int n = 1; n <= 8; ++n) m.pocket(n);
        m.t.frames(1);
        m.hub.clear();
        m.fire();
        m.firstHit(9);
        m.pocket(9);
        m.pocketWhite();  // whether a foul or not plays no part
        m.settle();
        EXPECT_THAT(m.hub.lines(kMatchFlow), ElementsAre("gameover:P0 Wins!"));
    }
}

}  // namespace
}  // namespace Baizora::test
