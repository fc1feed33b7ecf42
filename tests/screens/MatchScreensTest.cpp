// The match scenes' screens on the real scene files: pause and its slide in real time, Esc, the
// sound button, restart and back to the menu, the results panel, the title card's timing and the
// aiming hint.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/players/HumanPlayer.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"
#include "support/MatchScene.h"
#include "support/ScreenRig.h"

namespace Baizora::test {
namespace {

using ::testing::ElementsAre;

// The names ending in a slash are prefixes for a child's name; the others are whole paths to an
// object.
const std::string kCorner = "MatchScreens/Pause", kSlide = "MatchScreens/PauseSlide",
                  kPanel = "MatchScreens/PauseSlide/", kResults = "MatchScreens/GameOverPanel/",
                  kCard = "MatchScreens/TitleCard";

// Positions are read before and after 60 frames on both match scenes. Game time is compared
// exactly, because a time scale of 0 must add nothing to it while the slide goes on.
TEST(PauseScreens, PauseStopsGameTimeWhileThePanelSlidesInRealTime) {
    for (int scene : {1, 2}) {
        ScreenRig r(scene);
        ASSERT_FALSE(r.loadError);
        EXPECT_FLOAT_EQ(r.x(kSlide), 0.5f);
        ASSERT_TRUE(r.press(kCorner));
        EXPECT_EQ(r.t->time().timeScale(), 0.0f);
        const double gameTime = r.t->time().time();
        r.t.frames(60);  // one second of real time
        EXPECT_NEAR(r.x(kSlide), 1.4f, 1e-3f);
        EXPECT_EQ(r.t->time().time(), gameTime);
        // The panel's resume button is a "Pause" too.
        ASSERT_TRUE(r.press(kPanel + "Pause"));
        EXPECT_EQ(r.t->time().timeScale(), 1.0f);
        r.t.frames(60);
        EXPECT_NEAR(r.x(kSlide), 0.5f, 1e-3f);
        EXPECT_GT(r.t->time().time(), gameTime);
    }
}

// The journal of hub events shows that Esc goes through the same "Pause" press as the button.
TEST(PauseScreens, EscPausesAndResumesAsThePauseButtonDoesButNotOnceTheMatchIsOver) {
    ScreenRig r(1);
    auto esc = [&] {
        r.t->feed().pressKey(Key::ESCAPE);
        r.t.frames(15);
    };
    esc();
    EXPECT_EQ(r.t->time().timeScale(), 0.0f);
    EXPECT_THAT(r.hub.lines({"buttonPress"}), ElementsAre("buttonPress:Pause"));
    esc();
    EXPECT_EQ(r.t->time().timeScale(), 1.0f);
    BaseGameManager::gameover("Player 1 Wins!");
    esc();
    EXPECT_EQ(r.t->time().timeScale(), 1.0f);
    // The time scale alone would not show that the third Esc was ignored; the count does, staying
    // at the two presses made before the match ended.
    EXPECT_EQ(r.hub.count("buttonPress"), 2);
}

// The first press stores 1 although the sound is already on, so it takes a second press to turn it
// off. The fallback of -1 tells an absent setting from a stored 0.
TEST(PauseScreens, SoundButtonFirstStoresOnThenOffAndItsPictureFollows) {
    ScreenRig r(1);
    auto picture = [&] {
        return r.t->find(kPanel + "AudioToggle")->getComponent<ScreenTexture>()->texture->name;
    };
    EXPECT_EQ(picture(), "GUI/GUI_sound_on");  // nothing stored: the sound is on
    ASSERT_TRUE(r.press(kCorner));
    r.t.frames(60);
    ASSERT_TRUE(r.press(kPanel + "AudioToggle"));
    EXPECT_EQ(r.t->settings().getFloat("AudioVolume", -1.0f), 1.0f);
    EXPECT_EQ(picture(), "GUI/GUI_sound_on");
    ASSERT_TRUE(r.press(kPanel + "AudioToggle"));
    EXPECT_EQ(r.t->settings().getFloat("AudioVolume", -1.0f), 0.0f);
    EXPECT_EQ(picture(), "GUI/GUI_sound_off");
    EXPECT_EQ(r.hub.count("toggleAudio"), 2);
    // Every press reaching the pause panel asks for an interstitial advert.
    int adverts = 0;
    for (const std::string& line : r.t->log().lines()) adverts += line == "adverts: show interstitial";
    // The corner's pause press and the two sound presses make three.
    EXPECT_EQ(adverts, 3);
}

// Pausing has set the time scale to 0, and the next scene must not start frozen.
TEST(PauseScreens, RestartAndMainMenuLeaveWithGameTimeRunning) {
    struct Case {
        const char* button;
        int scene;
    };
    for (const Case& c : {Case{"Restart", 2}, Case{"Main Menu", 0}}) {
        ScreenRig r(2);
        ASSERT_TRUE(r.press(kCorner));
        r.t.frames(60);
        // Restart loads scene 2 again, so the scene index cannot prove a reload; a different
        // object at the same path does. The old pointer is compared by address and not followed.
        GameObject* before = r.t->find("MatchScreens").get();
        ASSERT_TRUE(r.press(kPanel + c.button)) << c.button;
        EXPECT_EQ(r.t->sceneIndex(), c.scene) << c.button;
        EXPECT_EQ(r.t->time().timeScale(), 1.0f) << c.button;
        EXPECT_NE(r.t->find("MatchScreens").get(), before) << c.button;
    }
}

TEST(ResultsScreens, GameOverShowsTheResultHidesPauseAndItsButtonsLeave) {
    ScreenRig r(1);
    EXPECT_FALSE(r.active("MatchScreens/GameOverPanel"));
    EXPECT_TRUE(r.active(kCorner));
    BaseGameManager::gameover("Player 1 Wins!");
    r.t.frames(1);
    EXPECT_TRUE(r.active("MatchScreens/GameOverPanel"));
    EXPECT_FALSE(r.active(kCorner));
    EXPECT_EQ(r.t->find(kResults + "WinnerText")->getComponent<ScreenText>()->text, "Player 1 Wins!");
    ASSERT_TRUE(r.press(kResults + "Main Menu"));
    EXPECT_EQ(r.t->sceneIndex(), 0);
}

// With the other object balls gone, pocketing the nine ends the match by the game's own rules
// instead of a direct gameover call.
TEST(ResultsScreens, ARealMatchEndingShowsItsResult) {
    ScreenRig r(2, 2, 0);
    for (auto& b : r.t->findAll<PoolBall>())
        if (b->ballType != PoolBall::WHITE && b->gameObject().name() != "Ball9")
            r.t->destroy(b->gameObject());
    r.t.frames(1);
    BaseGameManager::ballEnterPocket("TopSide", r.t->find("Ball9")->getComponent<PoolBall>());
    r.t.frames(1);
    ASSERT_EQ(r.hub.lines({"gameover"}).size(), 1u);
    // The expected text is taken from the gameover event itself, so the test does not depend on
    // who wins.
    EXPECT_EQ(r.t->find(kResults + "WinnerText")->getComponent<ScreenText>()->text,
              r.hub.args("gameover")[0]);
    EXPECT_TRUE(r.active("MatchScreens/GameOverPanel"));
}

// The card rests at x 3 when away and at 0 when shown. At 60 frames a second its whole course is
// 60 frames in, 120 of stay and 60 out.
TEST(TitleCardScreens, SlidesInForASecondStaysTwoAndLeavesAndWaitsWhilePaused) {
    ScreenRig r(1);
    r.t.frames(240);  // the opening turn's card has come and gone
    auto x = [&] { return r.x(kCard); };
    ASSERT_NEAR(x(), 3.0f, 1e-3f);
    BaseGameManager::showTitleCard("Player 2 turn!");
    EXPECT_EQ(r.t->find(kCard + "/TitleText")->getComponent<ScreenText>()->text, "Player 2 turn!");
    r.t.frames(30);
    EXPECT_GT(x(), 0.0f);
    EXPECT_LT(x(), 3.0f);
    // 61 frames in all, one more than the slide needs.
    r.t.frames(31);
    EXPECT_NEAR(x(), 0.0f, 1e-3f);  // in after one second
    r.t.frames(60);
    ASSERT_TRUE(r.press(kCorner));  // paused halfway through the stay
    // Longer than the card's whole four-second course, so a card running on real time would have
    // left by now.
    r.t.frames(300);
    EXPECT_NEAR(x(), 0.0f, 1e-3f);  // five seconds later it still waits
    ASSERT_TRUE(r.press(kPanel + "Pause"));
    r.t.frames(45);
    EXPECT_NEAR(x(), 0.0f, 1e-3f);
    // About 15 frames of the stay remain and the slide out takes 60, so 90 frames leave a little
    // to spare.
    r.t.frames(90);
    EXPECT_NEAR(x(), 3.0f, 1e-2f);  // the rest of the stay, then a second's slide out
}

TEST(AimHintScreens, ShownOnAPersonsTurnsUntilTheirFirstShotWordedForMouseOrFingerThenForABallInHand) {
    MatchScene s(1, 1, 1);  // the person breaks
    ASSERT_FALSE(s.loadError);
    GameObject* line = s.t.engine->find("MatchScreens/AimHint/HintText").get();
    GameObject* panel = s.t.engine->find("MatchScreens/AimHint/Background").get();
    ASSERT_TRUE(line && panel);
    const ScreenText& text = *line->getComponent<ScreenText>();
    EXPECT_TRUE(line->activeInHierarchy() && panel->activeInHierarchy());
    EXPECT_EQ(text.text, "Drag to aim, the right button to fine-tune; FIRE or Space shoots");

    s.t->feed().setPlatform(Platform::ANDROID);
    BaseGameManager::playersTurn(0);
    EXPECT_EQ(text.text, "Drag to aim, two fingers to fine-tune; tap FIRE to shoot");

    // A soft shot into the side cushion hands the table to the computer.
    const glm::vec3 w = s.white()->transform().position();
    s.aimAt({w.x, w.y, w.z + 5.0f});
    s.cue->setPower(15.0f);
    s.cue->requestFire();
    s.t.frames(1);
    EXPECT_FALSE(line->activeInHierarchy() || panel->activeInHierarchy()) << "gone with the shot";
    HumanPlayer* person = s.t.engine->findFirst<HumanPlayer>().get();
    int frames = 0;
    while (person->isMyTurn() && frames++ < 60 * 60) s.t.frames(1);
    ASSERT_FALSE(person->isMyTurn());
    EXPECT_FALSE(line->activeInHierarchy()) << "not on the computer's turn";
    while (!person->isMyTurn() && frames++ < 60 * 240) s.t.frames(1);
    ASSERT_TRUE(person->isMyTurn());
    EXPECT_FALSE(line->activeInHierarchy()) << "nor after the person's first shot";

    // Handed the table with the cue ball in hand, the line says so once the turn's title card has
    // slid away, and says nothing on a turn without it. A turn comes as the match hands it over: the
    // cue ball's foul flag, the card, then the turn.
    for (bool foul : {true, false, true}) {
        s.white()->foul = foul;
        BaseGameManager::showTitleCard("Player 1 turn!");
        BaseGameManager::playersTurn(0);
        s.t.frames(1);
        EXPECT_FALSE(line->activeInHierarchy()) << "not under the title card";
        s.t.frames(60 * 4);
        EXPECT_EQ(line->activeInHierarchy(), foul) << foul;
        EXPECT_EQ(panel->activeInHierarchy(), foul) << foul;
    }
    EXPECT_EQ(text.text, "Ball in hand: drag the cue ball to place it");
    s.cue->requestFire();
    s.t.frames(1);
    EXPECT_FALSE(line->activeInHierarchy()) << "gone with the shot";
}

}  // namespace
}  // namespace Baizora::test
