// The computer opponent: its power, its pocket, its ball in each game, and its shot cycle.
#include <gtest/gtest.h>

#include "game/players/AIPlayer.h"
#include "support/MatchScene.h"

namespace Baizora::test {
namespace {

struct Computer {
    explicit Computer(int scene) : s(scene, 0, 2) {}
    AIPlayer& seat(int i) const {
        for (auto& p : s.t.engine->findAll<AIPlayer>())
            if (p->playerIndex == i) return *p;
        throw std::logic_error("no such seat");
    }
    MatchScene s;
};

TEST(AIPlayer, PowerComesFromThePathThenTheFoulThenTheFirstShot) {
    Computer c(2);  // nine-ball: Ball1, the lowest, is the ball played whatever lies about
    c.s.keepOnly({"Ball1", "Ball2", "Ball3", "Ball4"});
    AIPlayer& ai = c.seat(0);
    c.s.white()->transform().setPosition({-10.0f, 0.5f, 0.0f});
    c.s.place("Ball1", 0.0f, 0.0f);
    // Blockers on the cue ball's path; each is a different object met by the sweeps.
    const struct {
        int blockers;
        float power;
    } cases[] = {{0, 100.0f}, {1, 60.0f}, {2, 80.0f}, {3, 100.0f}};
    ai.foul = true;
    ai.chooseShot();
    ai.choosePower();
    EXPECT_FLOAT_EQ(ai.power(), 100.0f);  // the first shot, ball in hand or not
    ai.choosePower();
    EXPECT_FLOAT_EQ(ai.power(), 30.0f);  // after the opponent's foul, whatever the path
    ai.foul = false;
    const char* others[] = {"Ball2", "Ball3", "Ball4"};
    for (auto& k : cases) {
        for (int b = 0; b < 3; ++b) {
            const bool inTheWay = b < k.blockers;
            const float f = static_cast<float>(b);
            c.s.place(others[b], inTheWay ? -7.5f + 2.5f * f : 5.0f, inTheWay ? 0.0f : -8.0f + 3.0f * f);
        }
        ai.chooseShot();
        ASSERT_EQ(ai.targetBall().get(), c.s.ball("Ball1")) << k.blockers;
        ai.choosePower();
        EXPECT_FLOAT_EQ(ai.power(), k.power) << k.blockers << " blockers";
    }
}

TEST(AIPlayer, PocketWithTheSmallestCutAngleAndTheEarlierOneOnATie) {
    Computer c(1);
    c.s.keepOnly({"Ball3"});
    AIPlayer& ai = c.seat(0);
    c.s.white()->transform().setPosition({-5.0f, 0.5f, 0.0f});
    c.s.place("Ball3", 0.0f, 0.0f);
    ai.chooseShot();  // straight on toward the foot: both foot corners cut by the same angle
    EXPECT_EQ(ai.targetBall().get(), c.s.ball("Ball3"));
    // The centre of the TopFoot opening, which comes before BottomFoot on the table.
    EXPECT_NEAR(ai.targetPos().x, 22.5693f, 1e-3f);
    EXPECT_NEAR(ai.targetPos().z, 11.4593f, 1e-3f);
    c.s.white()->transform().setPosition({0.0f, 0.5f, -5.0f});
    ai.chooseShot();  // straight up the table: the top side pocket, no cut at all
    EXPECT_NEAR(ai.targetPos().x, 0.0f, 1e-3f);
    EXPECT_GT(ai.targetPos().z, 11.11f);
}

TEST(AIPlayer, EightBallPlaysItsGroupNearestToAPocket) {
    struct Case {
        const char* what;
        int group;  // 0 open, 1 stripes, -1 solids, for seat 0
        std::vector<std::pair<std::string, glm::vec2>> balls;
        const char* chosen;
    } cases[] = {
        {"open table: the black is passed over",
         0,
         {{"Ball8", {20.8f, 9.8f}}, {"Ball2", {15, 8}}, {"Ball12", {0, 0}}},
         "Ball2"},
        {"stripes: a solid in the jaws is not considered",
         1,
         {{"Ball3", {20.8f, 9.8f}}, {"Ball8", {20, 9}}, {"Ball12", {0, 0}}},
         "Ball12"},
        {"solids all down: only the black", -1, {{"Ball8", {0, 0}}, {"Ball12", {20.8f, 9.8f}}}, "Ball8"},
        {"only the black left, no group ever given", 0, {{"Ball8", {-3, 3}}}, "Ball8"},
    };
    for (const Case& k : cases) {
        Computer c(1);
        std::vector<std::string> names;
        for (auto& [n, _] : k.balls) names.push_back(n);
        c.s.keepOnly(names);
        for (auto& [n, xz] : k.balls) c.s.place(n, xz.x, xz.y);
        if (k.group != 0) {
            BaseGameManager::setStripesOrSolids(0, k.group == 1);
            BaseGameManager::setStripesOrSolids(1, k.group != 1);
        }
        AIPlayer& ai = c.seat(0);
        ai.chooseShot();
        EXPECT_EQ(ai.targetBall().get(), c.s.ball(k.chosen)) << k.what;
    }
}

TEST(AIPlayer, NineBallPlaysTheLowestBallWhereverItLies) {
    Computer c(2);
    c.s.keepOnly({"Ball3", "Ball5", "Ball9"});
    c.s.place("Ball5", 20.8f, 9.8f);  // right by a corner pocket
    c.s.place("Ball3", -15.0f, -5.0f);
    AIPlayer& ai = c.seat(0);
    ai.chooseShot();
    EXPECT_EQ(ai.targetBall().get(), c.s.ball("Ball3"));
    c.s.ball("Ball3")->pocketed = true;  // marked, not yet removed: skipped
    ai.chooseShot();
    EXPECT_EQ(ai.targetBall().get(), c.s.ball("Ball5"));
}

TEST(AIPlayer, ShotCycleFiresOncePerTurnAfterItsPausesAndRetriesWhenItsBallIsGone) {
    {
        Computer c(1);
        c.s.t->time().setTimeScale(0.0f);  // the turn arrives while paused: the waits do not run out
        c.s.t.frames(600);
        EXPECT_FALSE(c.s.t->log().contains("FIRE BALL"));
        c.s.t->time().setTimeScale(1.0f);
        c.s.t.frames(60 * 2);
        EXPECT_FALSE(c.s.t->log().contains("FIRE BALL"));  // 0.1 + 1.0 + 1.0 s after the turn began
        c.s.t.frames(12);
        EXPECT_TRUE(c.s.t->log().contains("FIRE BALLWhiteBall"));
        EXPECT_FLOAT_EQ(c.s.cue->powerScalar(), 1.0f);  // the break at full power
    }
    {
        Computer c(2);
        c.s.keepOnly({});  // nothing left to play: the computer keeps looking, and never shoots
        c.s.t.frames(60 * 5);
        int retries = 0;
        for (auto& l : c.s.t->log().lines()) retries += l.rfind("FIND NEW TARGET", 0) == 0 ? 1 : 0;
        EXPECT_GE(retries, 3);
        EXPECT_FALSE(c.s.t->log().contains("FIRE BALL"));
    }
}

}  // namespace
}  // namespace Baizora::test
