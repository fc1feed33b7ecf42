// Touch buttons: zones that follow the screen, the hit test's edges, the flash in real time, and
// how ordinary, instant and repeating buttons report presses through the hub.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/GameComponents.h"
#include "game/screens/TouchButton2.h"
#include "support/HubJournal.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;

constexpr float kFrame = 1.0f / 60.0f;

struct ButtonRig {
    ButtonRig() : t(gameComponents()) {
        t->screen() = {1000, 500};
        auto o = t->createObject("Go");
        o->transform().setPosition({0.5f, 0.5f, 0.0f});
        o->transform().setLocalScale({0.2f, 0.1f, 1.0f});
        picture = o->addComponent<ScreenTexture>();
        button = o->addComponent<TouchButton2>();
        t.frames(1);
    }
    void click(glm::vec2 at) {
        t->feed().moveMouse(at);
        t->feed().pressMouse(0);
        t.frames(1);
        t->feed().releaseMouse(0);
    }
    void touch(int finger, glm::vec2 at) { t->feed().touchDown(finger, at); }
    // Frames until the first report, up to `limit`; -1 when none came.
    int framesToReport(int limit = 30) {
        for (int i = 1; i <= limit; ++i) {
            t.frames(1);
            if (hub.count("buttonPress") > 0) return i;
        }
        return -1;
    }

    TestEngine t;
    HubJournal hub;
    Ref<ScreenTexture> picture;
    Ref<TouchButton2> button;
};

TEST(TouchButton, ZoneFromScaleOrFromThePicturesInsetFollowsTheScreen) {
    ButtonRig r;
    EXPECT_EQ(r.button->getTouchZone(), glm::vec4(400, 225, 200, 50));
    r.t->screen() = {2000, 1000};  // a resize takes effect on the next frame
    r.t.frames(1);
    EXPECT_EQ(r.button->getTouchZone(), glm::vec4(800, 450, 400, 100));

    // No width: the picture's pixel inset, moved by the position.
    r.t->screen() = {1000, 500};
    r.button->transform().setPosition({0.9f, 0.1f, 0.0f});
    r.button->transform().setLocalScale({0.0f, 0.1f, 1.0f});
    r.picture->pixelInset = {-32, -32, 64, 64};
    r.t.frames(1);
    EXPECT_EQ(r.button->getTouchZone(), glm::vec4(868, 18, 64, 64));
}

TEST(TouchButton, LeftAndBottomEdgesAreOutsideRightAndTopEdgesInside) {
    struct Case {
        glm::vec2 at;
        bool hits;
    };
    // Zone (400, 225, 200, 50).
    const Case cases[] = {{{400, 250}, false},     {{400.01f, 250}, true}, {{600, 250}, true},
                          {{600.01f, 250}, false}, {{500, 225}, false},    {{500, 225.01f}, true},
                          {{500, 275}, true},      {{500, 275.01f}, false}};
    for (const Case& c : cases) {
        ButtonRig r;
        r.click(c.at);
        EXPECT_EQ(r.framesToReport() > 0, c.hits) << c.at.x << ", " << c.at.y;
    }
}

TEST(TouchButton, OrdinaryButtonReportsOnceAfterTheRisingFlashInRealTimeWhilePaused) {
    ButtonRig r;
    r.t->time().setTimeScale(0.0f);
    r.click({500, 250});
    const double hitAt = r.t->time().realtimeSinceStartup();
    EXPECT_EQ(r.hub.count("buttonPress"), 0);
    EXPECT_EQ(r.button->m_state, TouchButton2::COLORUP);
    ASSERT_GT(r.framesToReport(), 0);
    const double reportAt = r.t->time().realtimeSinceStartup();
    // The rising phase is 0.125 s; the report comes at the first update after it has run out.
    EXPECT_GE(reportAt - hitAt, 0.125);
    EXPECT_LT(reportAt - hitAt, 0.125 + 2 * kFrame);
    EXPECT_THAT(r.hub.lines({"buttonPress"}), ElementsAre("buttonPress:Go"));
    EXPECT_EQ(r.picture->color, r.button->activeColor);  // the peak of the flash
    r.t.frames(12);                                      // the falling phase, then rest
    EXPECT_EQ(r.button->m_state, TouchButton2::IDLE);
    EXPECT_EQ(r.picture->color, r.button->endColor);
    EXPECT_EQ(r.hub.count("buttonPress"), 1);
}

TEST(TouchButton, InstantButtonReportsAtTheHitAndNotAgainAtThePeak) {
    ButtonRig r;
    r.button->onInstantFire = true;
    r.click({500, 250});
    EXPECT_EQ(r.hub.count("buttonPress"), 1);
    r.t.frames(30);
    EXPECT_EQ(r.hub.count("buttonPress"), 1);
    EXPECT_EQ(r.button->m_state, TouchButton2::IDLE);
}

TEST(TouchButton, RepeatingButtonReportsEveryHeldFrameWithoutAFlash) {
    ButtonRig r;
    r.button->repeatButton = true;
    r.t->feed().moveMouse({500, 250});
    r.t->feed().pressMouse(0);
    r.t.frames(5);
    EXPECT_EQ(r.hub.count("buttonPress"), 5);
    EXPECT_EQ(r.button->m_state, TouchButton2::IDLE);
    r.t->feed().releaseMouse(0);
    r.t.frames(3);
    EXPECT_EQ(r.hub.count("buttonPress"), 5);

    // On a phone: a finger held still or moving keeps pressing.
    r.t->feed().setPlatform(Platform::ANDROID);
    r.touch(0, {500, 250});
    r.t.frames(1);
    r.t->feed().touchMove(0, {510, 250});
    r.t.frames(1);
    r.t.frames(1);  // stationary
    EXPECT_EQ(r.hub.count("buttonPress"), 8);
}

TEST(TouchButton, HeldOrMovingFingerNeverPressesAnOrdinaryButtonAndTwoFingersReportOnce) {
    ButtonRig r;
    r.t->feed().setPlatform(Platform::IPHONE);
    r.touch(0, {100, 100});  // begins outside, then slides in
    r.t.frames(1);
    r.t->feed().touchMove(0, {500, 250});
    r.t.frames(1);
    EXPECT_EQ(r.framesToReport(), -1);
    r.t->feed().touchUp(0);
    r.t.frames(1);

    r.touch(1, {450, 240});
    r.touch(2, {550, 260});
    r.t.frames(1);
    EXPECT_GT(r.framesToReport(), 0);
    r.t.frames(30);
    EXPECT_EQ(r.hub.count("buttonPress"), 1);
}

TEST(TouchButton, DisabledButtonIgnoresPressesUntilEnabledUnlessItCannotBeDisabled) {
    ButtonRig r;
    r.button->disable();
    EXPECT_EQ(r.picture->color, r.button->colorDisabled);
    r.click({500, 250});
    EXPECT_EQ(r.framesToReport(), -1);
    r.button->enable();
    EXPECT_EQ(r.picture->color, r.button->colorEnabled);
    r.click({500, 250});
    EXPECT_GT(r.framesToReport(), 0);

    ButtonRig fixed;
    fixed.button->canDisable = false;
    fixed.button->disable();
    EXPECT_EQ(fixed.picture->color, fixed.button->colorEnabled);
    fixed.click({500, 250});
    EXPECT_GT(fixed.framesToReport(), 0);
}

TEST(TouchButton, ReEnabledComponentReportsAPressItHeldWhenDisabled) {
    ButtonRig r;
    r.click({500, 250});
    r.button->Component::setEnabled(false);  // the component, mid-rise (not the button's own flag)
    r.t.frames(30);
    EXPECT_EQ(r.hub.count("buttonPress"), 0);
    r.button->Component::setEnabled(true);
    EXPECT_EQ(r.framesToReport(1), 1);
}

}  // namespace
}  // namespace Baizora::test
