// The spin control on the real match scene: taps and drags choose where the cue tip strikes, with
// a finger as with the mouse; the choice lasts one shot, never turns the cue, and is a person's only.
#include <gtest/gtest.h>

#include "game/screens/SpinControl.h"
#include "host/ScreenTexture.h"
#include "support/MatchScene.h"

namespace Baizora::test {
namespace {

float yaw(const WhiteBall& w) {
    const glm::vec3 f = w.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

glm::vec2 middle(const glm::vec4& r) {
    return {r.x + 0.5f * r.z, r.y + 0.5f * r.w};
}

struct Spin {
    explicit Spin(Platform platform, int humans = 2, int computers = 0) : s(1, humans, computers) {
        s.t->feed().setPlatform(platform);
        touch = platform != Platform::DESKTOP;
    }
    ScreenTexture& picture() const {
        return *s.t.engine->find("MatchScreens/Spin")->getComponent<ScreenTexture>();
    }
    ScreenTexture& dot() const {
        return *s.t.engine->find("MatchScreens/Spin/Dot")->getComponent<ScreenTexture>();
    }
    // A pixel on the picture, in fractions of the ball's radius from its centre.
    glm::vec2 at(glm::vec2 offset) const {
        const glm::vec4 r = picture().pixelInset;
        return middle(r) + offset * 0.5f * std::min(r.z, r.w);
    }
    void down(glm::vec2 p) {
        if (touch) {
            s.t->feed().touchDown(0, p);
        } else {
            s.t->feed().moveMouse(p);
            s.t->feed().pressMouse(0);
        }
        s.t.frames(1);
    }
    void move(glm::vec2 p) {
        if (touch)
            s.t->feed().touchMove(0, p);
        else
            s.t->feed().moveMouse(p);
        s.t.frames(1);
    }
    void up() {
        if (touch)
            s.t->feed().touchUp(0);
        else
            s.t->feed().releaseMouse(0);
        s.t.frames(2);
    }
    void tap(glm::vec2 p) {
        down(p);
        up();
    }
    // Where the marker's middle stands, in fractions of the ball's radius from its centre.
    glm::vec2 marker() const {
        const glm::vec4 r = picture().pixelInset;
        return (middle(dot().pixelInset) - middle(r)) / (0.5f * std::min(r.z, r.w));
    }

    MatchScene s;
    bool touch = false;
};

const Platform kBoth[] = {Platform::DESKTOP, Platform::ANDROID};

TEST(SpinControl, TapsChooseFollowDrawAndSideAndTheMarkerShowsThePoint) {
    const struct {
        const char* what;
        glm::vec2 tap;
    } cases[] = {
        {"top: follow", {0.0f, 0.3f}},
        {"bottom: draw", {0.0f, -0.45f}},
        {"left side", {-0.4f, 0.0f}},
        {"right and low", {0.2f, -0.25f}},
    };
    for (Platform platform : kBoth) {
        Spin c(platform);
        ASSERT_FALSE(c.s.loadError);
        EXPECT_TRUE(c.picture().enabled());  // a person is to play
        EXPECT_EQ(c.s.cue->tipOffset(), glm::vec2(0.0f));
        for (auto& k : cases) {
            c.tap(c.at(k.tap));
            EXPECT_NEAR(c.s.cue->tipOffset().x, k.tap.x, 0.02f) << k.what;
            EXPECT_NEAR(c.s.cue->tipOffset().y, k.tap.y, 0.02f) << k.what;
            EXPECT_NEAR(c.marker().x, k.tap.x, 0.02f) << k.what;
            EXPECT_NEAR(c.marker().y, k.tap.y, 0.02f) << k.what;
        }
        c.tap(c.at({0.0f, 1.2f}));  // above the picture: not the control's
        EXPECT_NEAR(c.s.cue->tipOffset().y, -0.25f, 0.02f);
    }
}

TEST(SpinControl, DragFollowsThePointerAndStopsAtTheMiscueLimitWithoutTurningTheCue) {
    for (Platform platform : kBoth) {
        Spin c(platform);
        WhiteBall& ball = *c.s.white();
        const float before = yaw(ball);
        c.down(c.at({0.0f, 0.0f}));
        c.move(c.at({0.2f, 0.1f}));
        EXPECT_NEAR(c.s.cue->tipOffset().x, 0.2f, 0.02f);
        EXPECT_NEAR(c.s.cue->tipOffset().y, 0.1f, 0.02f);
        c.move(c.at({3.0f, 4.0f}));  // off the picture altogether, still dragging
        EXPECT_NEAR(glm::length(c.s.cue->tipOffset()), WhiteBall::kMaxTipOffset, 1e-4f);
        EXPECT_NEAR(c.s.cue->tipOffset().x, 0.3f, 1e-3f);  // the pointer's direction, 3:4
        EXPECT_NEAR(c.marker().y, 0.4f, 0.02f);
        c.move(c.at({-3.0f, 4.0f}));
        c.up();
        EXPECT_NEAR(yaw(ball), before, 1e-4f) << "a press on the control turned the cue";
        EXPECT_NEAR(c.s.cue->tipOffset().x, -0.3f, 1e-3f);

        // The same strokes that begin on the table do aim.
        c.down({640.0f, 400.0f});
        c.move({700.0f, 400.0f});
        c.up();
        EXPECT_GT(std::abs(yaw(ball) - before), 0.1f);
    }
}

TEST(SpinControl, TheChosenPointStrikesOnceThenTheCueIsCentredAgain) {
    Spin c(Platform::DESKTOP);
    c.tap(c.at({-0.4f, 0.0f}));  // left side
    c.s.hub.clear();
    c.s.t->feed().pressKey(Key::SPACE);
    c.s.t.frames(2);
    ASSERT_TRUE(c.s.white()->isRolling());
    // The left of the ball's back struck forward: turning about the vertical, clockwise from above.
    EXPECT_LT(c.s.white()->rigidbody()->angularVelocity().y, -1.0f);
    EXPECT_EQ(c.s.cue->tipOffset(), glm::vec2(0.0f));
    EXPECT_NEAR(glm::length(c.marker()), 0.0f, 1e-3f);
    EXPECT_FALSE(c.picture().enabled());  // nothing to choose while the balls roll
    c.tap(c.at({0.0f, 0.3f}));
    EXPECT_EQ(c.s.cue->tipOffset(), glm::vec2(0.0f));
    for (int i = 0; i < 60 * 60 && c.s.hub.count("playersTurn") == 0; ++i) c.s.t.frames(1);
    ASSERT_EQ(c.s.hub.count("playersTurn"), 1);
    c.s.t.frames(2);
    EXPECT_TRUE(c.picture().enabled());  // the next person's turn
}

TEST(SpinControl, TheComputerStrikesThroughTheCentreWhateverIsTapped) {
    Spin c(Platform::DESKTOP, 0, 2);
    EXPECT_FALSE(c.picture().enabled());
    for (int i = 0; i < 60 * 4 && !c.s.t->log().contains("FIRE BALLWhiteBall"); ++i) {
        c.tap(c.at({0.0f, 0.4f}));
        ASSERT_EQ(c.s.cue->tipOffset(), glm::vec2(0.0f));
    }
    EXPECT_TRUE(c.s.t->log().contains("FIRE BALLWhiteBall"));
}

}  // namespace
}  // namespace Baizora::test
