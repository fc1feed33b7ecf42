// Balls against the cushions and in the pockets of the real generated table, on real Bullet.
// Each test states the expectation, its source and its tolerance.
#include <cmath>

#include <gtest/gtest.h>

#include "app/sim/ShotRunner.h"
#include "engine/pool/CushionContact.h"
#include "game/table/TableBounds.h"
#include "host/TableModel.h"
#include "support/TableFixture.h"

namespace Baizora::test {
namespace {

constexpr float kMetres = 0.05715f;  // one unit
constexpr float kG = 171.7f;
// A ball touching a cushion's nose 0.635 of its diameter up has its centre sqrt(0.5^2 - 0.135^2)
// in front of the nose line.
constexpr float kNoseStop = 0.4814f;

const TableModel& table(const TableFixture& f) {
    return *f.setup->getComponentsInChildren<TableModel>().front();
}

// Normal speed into the foot cushion just before the contact and just after it, for a ball sliding
// in with no spin.
std::pair<float, float> cushionRebound(float speed) {
    TableFixture f;
    f.keepOnly({"WhiteBall"});
    f.place("WhiteBall", 22.22f - kNoseStop - 0.3f, 0.0f);
    f.step(1);
    f.fire({speed, 0, 0});
    float in = 0.0f, out = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float vx = f.body("WhiteBall").velocity().x;
        if (vx > 0.0f) in = vx;
        f.step(1);
        if (f.body("WhiteBall").velocity().x < 0.0f) {
            out = -f.body("WhiteBall").velocity().x;
            break;
        }
    }
    return {in, out};
}

TEST(CushionPhysics, RestitutionFallsWithImpactSpeedAsTheModelSays) {
    // The model of cushionRestitution (viscoelastic 1 - e ~ v^(1/5)); the cloth takes
    // a little more in the step of the hit: tolerance 0.05.
    float previous = 1.0f;
    for (float metresPerSecond : {0.17f, 1.0f, 4.0f, 5.7f}) {
        auto [in, out] = cushionRebound(metresPerSecond / kMetres);
        ASSERT_GT(in, 0.0f) << metresPerSecond;
        const float e = out / in;
        EXPECT_NEAR(e, cushionRestitution(in * kMetres), 0.05f) << metresPerSecond;
        EXPECT_LT(e, previous) << metresPerSecond << " m/s returns less than a slower hit";
        previous = e;
    }
    // Measured cushions lose more at speed: clearly lower at 4 m/s than at 1 m/s.
    auto [in1, out1] = cushionRebound(1.0f / kMetres);
    auto [in4, out4] = cushionRebound(4.0f / kMetres);
    EXPECT_LT(out4 / in4, out1 / in1 - 0.03f);
}

TEST(CushionPhysics, RollingBallStaysDownAndComesOffWiderThanItCameIn) {
    // The nose at 0.635 D pushes the ball down into the cloth: no hop at everyday speeds (Mathavan,
    // Jackson & Parkin, "A theoretical analysis of billiard ball-cushion dynamics", 2010). Rise under
    // 1 mm. A rolling ball's follow bends its path along the rail after the hit, so its rebound angle
    // (from the cushion's normal) is wider than its angle of incidence (Alciatore, rebound of a
    // rolling ball); by at least a degree.
    for (float incidence : {0.0f, 30.0f, 45.0f}) {
        TableFixture f;
        f.keepOnly({"Ball1"});
        const float a = glm::radians(incidence);
        const glm::vec3 dir{std::cos(a), 0.0f, std::sin(a)};
        const float hitX = 22.22f - kNoseStop, hitZ = -6.0f;
        f.place("Ball1", hitX - 3.0f * dir.x, hitZ - 3.0f * dir.z);
        f.step(1);
        f.roll("Ball1", dir * (2.0f / kMetres));
        float top = 0.0f;
        int back = -1;
        for (int i = 0; i < 240 * 2 && back < 0; ++i) {
            f.step(1);
            top = std::max(top, f.pos("Ball1").y - 0.5f);
            if (f.body("Ball1").velocity().x < 0.0f) back = i;
        }
        ASSERT_GE(back, 0) << incidence;
        for (int i = 0; i < 108; ++i) {  // 0.45 s: the cloth has taken the slip out by then
            f.step(1);
            top = std::max(top, f.pos("Ball1").y - 0.5f);
        }
        EXPECT_LT(top * kMetres * 1000.0f, 1.0f) << incidence << " degrees: rise in mm";
        if (incidence > 0.0f) {
            const glm::vec3 v = f.body("Ball1").velocity();
            const float rebound = glm::degrees(std::atan2(std::abs(v.z), std::abs(v.x)));
            EXPECT_GT(rebound, incidence + 1.0f) << incidence;
        }
    }
}

TEST(CushionPhysics, ARollingBallIntoAPocketsPointStaysDown) {
    // Where a cushion meets its facing at a jaw point, the two are cut to meet face to face and the
    // rail stands far enough back, so a ball pressed into the point meets noses only, as on a real
    // table: no hop (same source and tolerance, 1 mm). Rolling at everyday speeds onto the near point
    // of a side pocket along a 43-degree line, and onto a corner's point nearly along the foot rail:
    // square cushion ends, and a rail within reach of the point, threw such balls up to 17 mm into the
    // air and over the rail.
    struct Case {
        glm::vec2 through, direction;
    };
    const Case cases[] = {{{-1.393f, -10.676f}, {10.319f, -9.733f}}, {{21.864f, 9.998f}, {44.8f, -5.1f}}};
    for (const Case& c : cases) {
        const glm::vec2 dir = glm::normalize(c.direction);
        for (float metresPerSecond = 1.5f; metresPerSecond < 2.9f; metresPerSecond += 0.1f) {
            TableFixture f;
            f.keepOnly({"Ball1"});
            const glm::vec2 from = c.through - 6.0f * dir;
            f.place("Ball1", from.x, from.y);
            f.step(1);
            f.roll("Ball1", glm::vec3(dir.x, 0.0f, dir.y) * (metresPerSecond / kMetres));
            float top = 0.0f;
            // Until it drops, if it goes in off the point.
            for (int i = 0; i < 240 && f.ball("Ball1") && !f.ball("Ball1")->pocketed; ++i) {
                f.step(1);
                if (f.ball("Ball1")) top = std::max(top, f.pos("Ball1").y - 0.5f);
            }
            EXPECT_LT(top * kMetres * 1000.0f, 1.0f)
                << c.through.x << ", " << c.through.y << " at " << metresPerSecond << " m/s: rise in mm";
        }
    }
}

TEST(CushionPhysics, NothingPassesThroughACushionOrABallAtFullPowerOrOneAndAHalfTimes) {
    for (float power : {200.0f, 300.0f}) {
        for (float angle : {0.0f, 20.0f, 60.0f, 89.0f, 135.0f}) {
            TableFixture f;
            f.keepOnly({"WhiteBall"});
            const TableModel& g = table(f);
            const float hx = g.halfLength, hz = g.halfWidth;
            const float cornerGap = g.cornerMouth / std::sqrt(2.0f);
            const float back = g.cushionWidth + g.railWidth;
            const float a = glm::radians(angle);
            f.fire(glm::vec3(std::cos(a), 0.0f, std::sin(a)) * power);
            for (int i = 0; i < 240 * 3 && !f.cue()->pocketed; ++i) {
                f.step(1);
                const glm::vec3 p = f.pos("WhiteBall");
                // Never out through the rails; in a pocket's mouth the ball may go past the nose lines.
                ASSERT_LT(std::abs(p.x), hx + back) << power << " " << angle;
                ASSERT_LT(std::abs(p.z), hz + back) << power << " " << angle;
                const bool cornerMouth =
                    std::abs(p.x) > hx - cornerGap - 0.5f && std::abs(p.z) > hz - cornerGap - 0.5f;
                const bool sideMouth = std::abs(p.x) < g.sideMouth / 2 + 0.5f;
                if (cornerMouth || sideMouth) continue;
                // Elsewhere the ball never sinks into a cushion by more than a tenth of its diameter (5.7
                // mm).
                ASSERT_LE(std::abs(p.x), hx - kNoseStop + 0.1f) << power << " " << angle;
                ASSERT_LE(std::abs(p.z), hz - kNoseStop + 0.1f) << power << " " << angle;
                ASSERT_GT(p.y, 0.4f);
            }
        }
        // Straight at an object ball: it is struck, and the cue ball never gets past it on the way to
        // the foot cushion (coming back off it, the two may meet again anywhere).
        TableFixture f;
        f.keepOnly({"WhiteBall", "Ball8"});
        f.place("WhiteBall", -15.0f, 0.0f);
        f.place("Ball8", 0.0f, 0.0f);
        f.step(1);
        f.fire({power, 0, 0});
        for (int i = 0; i < 240 && f.pos("Ball8").x < 15.0f; ++i) {
            f.step(1);
            ASSERT_LT(f.pos("WhiteBall").x, f.pos("Ball8").x - 0.9f);  // overlap under a tenth of a diameter
        }
        EXPECT_GT(f.pos("Ball8").x, 15.0f);
    }
}

TEST(CushionPhysics, ABallFlyingOverTheRailRisesNoHigherThanItWas) {
    // A ball crossing the cushion in the air, clear of the rail's top (1.05 above the bed), with no
    // upward speed and no spin, can only come down until it is past the rail: the top of the cushion
    // and rail is flat, not a ramp that turns its speed upward (energy: with restitution below 1 no
    // bounce returns it to its height). Tolerance 0.01 of a diameter.
    for (float bottom : {1.2f, 1.5f, 2.0f}) {
        TableFixture f;
        f.keepOnly({"WhiteBall"});
        const TableModel& g = table(f);
        const float railBack = g.halfWidth + g.cushionWidth + g.railWidth;
        const float start = bottom + 0.5f;
        f.cue()->transform().setPosition({-10.0f, start, g.halfWidth - 2.0f});
        f.step(1);
        f.cue()->onFireBall();
        f.body("WhiteBall").setVelocity({0.0f, 0.0f, 80.0f});
        float highest = 0.0f;
        for (int i = 0; i < 240 && f.pos("WhiteBall").z < railBack; ++i) {
            f.step(1);
            highest = std::max(highest, f.pos("WhiteBall").y);
        }
        EXPECT_LE(highest, start + 0.01f) << bottom;
    }
}

TEST(CushionPhysics, ACueBallDrivenHardIntoABallFrozenOnACushionStaysInsideTheFrame) {
    // A full-power shot almost straight at a ball pressed against the side cushion (a computer's shot in
    // a soak game): the cue ball hops, crosses the far cushion in the air and must still come down
    // inside the table's frame and stop there.
    TableFixture f("9Ball");
    f.keepOnly({"WhiteBall", "Ball9"});
    const TableModel& g = table(f);
    f.place("WhiteBall", -17.5882f, -3.8508f);
    f.place("Ball9", -13.1161f, -10.654f);
    f.step(1);
    f.fire({109.859f, -0.023f, -167.126f});
    f.run(10.0f);
    const glm::vec3 p = f.pos("WhiteBall");
    const float frame = g.cushionWidth + g.railWidth + 1.5f;
    EXPECT_GT(p.y, 0.4f);
    EXPECT_LT(std::abs(p.x), g.halfLength + frame);
    EXPECT_LT(std::abs(p.z), g.halfWidth + frame);
    EXPECT_LT(glm::length(f.body("WhiteBall").velocity()), 1.0f);
}

TEST(PocketPhysics, BallAtRestInAMouthButShortOfTheOpeningStaysOnTheTable) {
    // A ball drops only once its centre passes the slate's edge into the opening; short of it the
    // slate carries it (the shelf: 25-57 mm at the corners, 0-10 mm at the sides, WPA specifications).
    TableFixture probe;
    const TableModel& g = table(probe);
    const float hx = g.halfLength, hz = g.halfWidth;
    const float toMouth = g.cornerMouth / 2;  // the corner point to the mouth line, along the pocket's axis
    const float diagonal = 1.0f / std::sqrt(2.0f);
    struct Case {
        const char* what;
        float alongAxis;  // corner: distance from the corner point inward along the axis; side: z
        bool corner;
    };
    const Case cases[] = {
        {"corner, 17 mm in front of the mouth", toMouth + 0.297f, true},
        {"corner, on the mouth line", toMouth, true},
        {"corner, on the shelf", toMouth - g.cornerShelf + 0.05f, true},
        {"side, 1 mm in front of the mouth", hz - 0.02f, false},
        {"side, on the mouth line", hz, false},
    };
    for (const Case& c : cases) {
        TableFixture f;
        f.keepOnly({"WhiteBall", "Ball1"});
        const glm::vec2 at =
            c.corner ? glm::vec2(hx, hz) - c.alongAxis * glm::vec2(diagonal) : glm::vec2(0.0f, c.alongAxis);
        f.place("Ball1", at.x, at.y);
        f.step(1);
        f.ball("Ball1")->onFireBall();
        f.run(2.0f);
        ASSERT_NE(f.ball("Ball1"), nullptr) << c.what;
        EXPECT_FALSE(f.ball("Ball1")->pocketed) << c.what;
        EXPECT_LT(glm::length(f.pos("Ball1") - glm::vec3(at.x, 0.5f, at.y)), 0.0175f) << c.what << ": moved";
    }
}

TEST(PocketPhysics, BallRolledAlongARailIntoACornerDrops) {
    // Rolled along the rail, touching it or a hair off it, a ball drops into the corner at any
    // everyday speed: the far facing turns it into the opening.
    for (float offRail : {0.0f, 0.02f}) {
        for (float metresPerSecond : {0.3f, 1.0f, 2.0f}) {
            ShotScenario s;
            s.place["WhiteBall"] = {12.0f, 11.11f - kNoseStop - offRail};
            s.remove = {"Ball1", "Ball2",  "Ball3",  "Ball4",  "Ball5",  "Ball6",  "Ball7", "Ball8",
                        "Ball9", "Ball10", "Ball11", "Ball12", "Ball13", "Ball14", "Ball15"};
            s.aim = {1.0f, 0.0f};
            s.tip = {0.0f, 0.4f};  // natural roll from the start
            const float v = metresPerSecond / kMetres;
            s.power = std::sqrt(v * v + 2.0f * 0.01f * kG * 10.0f) / 100.0f;  // v when it reaches the corner
            const auto r = std::get<ShotResult>(runShot(s, BAIZORA_DEFAULT_CONTENT_DIR));
            ASSERT_EQ(r.pocketed.size(), 1u) << metresPerSecond << " m/s, " << offRail << " off the rail";
            EXPECT_EQ(r.pocketed[0].pocket, "TopFoot");
        }
    }
}

TEST(PocketPhysics, BallRolledIntoAMouthDropsButOneRolledAlongTheRailPastASidePocketNeedNot) {
    struct Case {
        glm::vec2 from, velocity;
        const char* pocket;  // nullptr: must not drop
    };
    const Case cases[] = {
        {{0.0f, 5.0f}, {0.0f, 10.0f}, "TopSide"},         {{0.0f, -5.0f}, {0.0f, -25.0f}, "BottomSide"},
        {{15.0f, 5.0f}, {7.22f, 6.11f}, "TopFoot"},       {{-15.0f, -5.0f}, {-7.22f, -6.11f}, "BottomHead"},
        {{-5.0f, 11.11f - 0.51f}, {8.0f, 0.0f}, nullptr},  // along the top rail, past the side pocket
    };
    for (const Case& c : cases) {
        ShotScenario s;
        s.place["WhiteBall"] = c.from;
        s.remove = {"Ball1", "Ball2",  "Ball3",  "Ball4",  "Ball5",  "Ball6",  "Ball7", "Ball8",
                    "Ball9", "Ball10", "Ball11", "Ball12", "Ball13", "Ball14", "Ball15"};
        s.aim = c.velocity;
        s.power = glm::length(c.velocity) / 100.0f;
        const auto r = std::get<ShotResult>(runShot(s, BAIZORA_DEFAULT_CONTENT_DIR));
        if (c.pocket) {
            ASSERT_EQ(r.pocketed.size(), 1u) << c.pocket;
            EXPECT_EQ(r.pocketed[0].pocket, c.pocket);
        } else {
            EXPECT_TRUE(r.pocketed.empty());
            EXPECT_GT(r.ball("WhiteBall")->pos.x, 1.6f);  // it went right past the mouth
        }
    }
}

// Whether a ball rolling in at `metresPerSecond`, 60 degrees off the side pocket's centre line (30
// degrees to the rail), whose centre line crosses the line a ball's width short of the nose at x,
// drops into the top side pocket.
bool sidePocketTakes(float x, float metresPerSecond) {
    const float a = glm::radians(30.0f);
    const glm::vec2 dir{std::cos(a), std::sin(a)};
    const float run = 3.0f;
    ShotScenario s;
    s.place["WhiteBall"] = glm::vec2(x, 11.11f - 0.5f) - run * dir;
    s.remove = {"Ball1", "Ball2",  "Ball3",  "Ball4",  "Ball5",  "Ball6",  "Ball7", "Ball8",
                "Ball9", "Ball10", "Ball11", "Ball12", "Ball13", "Ball14", "Ball15"};
    s.aim = dir;
    s.tip = {0.0f, 0.4f};  // natural roll from the start
    const float v = metresPerSecond / kMetres;
    s.power = std::sqrt(v * v + 2.0f * 0.01f * kG * run) / 100.0f;
    s.maxSeconds = 3.0f;
    const auto r = std::get<ShotResult>(runShot(s, BAIZORA_DEFAULT_CONTENT_DIR));
    return !r.pocketed.empty() && r.pocketed.front().pocket == "TopSide";
}

TEST(PocketPhysics, SidePocketAtSixtyDegreesTakesASlowBallOverAWiderRangeThanAFastOne) {
    // A fast ball crosses the opening before it has sunk, meets the far facing and rattles back out;
    // a slow one drops. Real side pockets' target narrows sharply with speed at steep angles
    // (Alciatore, technical proofs 3.6-3.8 on pocket geometry). Measured here: 46 mm at 1 m/s and
    // 7 mm at 8 m/s; expected at least 30 % wider slow.
    int slow = 0, fast = 0;
    for (float x = -1.6f; x <= 1.6f; x += 0.04f) {
        slow += sidePocketTakes(x, 1.0f);
        fast += sidePocketTakes(x, 8.0f);
    }
    EXPECT_GT(slow, 1.3f * static_cast<float>(fast));
    EXPECT_GT(slow * 0.04f * kMetres * 1000.0f, 35.0f) << "mm of aim the slow ball may miss by";
    // Aimed a little toward the far jaw, the slow ball drops and the fast one rattles out.
    EXPECT_TRUE(sidePocketTakes(-0.6f, 1.0f));
    EXPECT_FALSE(sidePocketTakes(-0.6f, 8.0f));
}

// A ball launched sliding half a metre out toward the top side pocket, 60 degrees off its centre line,
// or toward the top foot corner along its centre line; `offset` shifts the path sideways, measured
// where it crosses the line a ball's radius short of the mouth. Whether it drops there.
enum class Approach { SideAtSixty, CornerStraight };

bool drops(Approach a, float offset, float metresPerSecond) {
    glm::vec2 dir, aim;
    const char* pocket;
    if (a == Approach::SideAtSixty) {
        dir = {std::cos(glm::radians(30.0f)), std::sin(glm::radians(30.0f))};
        aim = {offset, 11.11f - 0.5f};
        pocket = "TopSide";
    } else {
        dir = glm::normalize(glm::vec2(1.0f));
        const float gap = 2.012f / std::sqrt(2.0f);  // the corner point to each jaw point
        const glm::vec2 mouth = glm::vec2(22.22f, 11.11f) - 0.5f * glm::vec2(gap);
        aim = mouth - 0.5f * dir + offset * glm::vec2(-dir.y, dir.x);
        pocket = "TopFoot";
    }
    ShotScenario s;
    s.place["WhiteBall"] = aim - (0.5f / kMetres) * dir;
    s.remove = {"Ball1", "Ball2",  "Ball3",  "Ball4",  "Ball5",  "Ball6",  "Ball7", "Ball8",
                "Ball9", "Ball10", "Ball11", "Ball12", "Ball13", "Ball14", "Ball15"};
    s.aim = dir;
    s.power = metresPerSecond / kMetres / 100.0f;
    s.maxSeconds = 4.0f;
    const auto r = std::get<ShotResult>(runShot(s, BAIZORA_DEFAULT_CONTENT_DIR));
    return !r.pocketed.empty() && r.pocketed.front().pocket == pocket;
}

// Millimetres of aim that drop, paths 2.3 mm apart.
float acceptedAim(Approach a, float metresPerSecond) {
    constexpr float kApart = 0.04f;
    int taken = 0;
    for (int i = -50; i <= 50; ++i) taken += drops(a, static_cast<float>(i) * kApart, metresPerSecond);
    return static_cast<float>(taken) * kApart * kMetres * 1000.0f;
}

TEST(PocketPhysics, FastBallsAreTakenOverANarrowerAimThanSlowOnes) {
    // A real side pocket nearly shuts to a fast ball at a steep angle: it rattles off the facing and
    // the far point and comes back out; the corner's target shrinks with speed too, less (Alciatore,
    // pocket tolerance proofs TP 3.5 and 3.6). The side's upright facings give 55 mm at 1 m/s and 0 at
    // 6 m/s; the corner 75 and 66 mm. Expected: the side at 6 m/s at most 70 % of its aim at 1 m/s, the
    // corner no wider at 6 m/s, and a slow ball forgiven by at least 35 mm on either.
    struct Case {
        const char* what;
        Approach approach;
        float fastOverSlow;  // the most the fast ball's aim may be, as a share of the slow one's
    };
    const Case cases[] = {{"side pocket, 60 degrees", Approach::SideAtSixty, 0.7f},
                          {"corner pocket, along its centre line", Approach::CornerStraight, 1.0f}};
    for (const Case& c : cases) {
        const float slow = acceptedAim(c.approach, 1.0f), fast = acceptedAim(c.approach, 6.0f);
        EXPECT_GT(slow, 35.0f) << c.what << ": mm of aim at 1 m/s";
        EXPECT_LE(fast, c.fastOverSlow * slow)
            << c.what << ": " << slow << " mm at 1 m/s, " << fast << " at 6";
    }
}

}  // namespace
}  // namespace Baizora::test
