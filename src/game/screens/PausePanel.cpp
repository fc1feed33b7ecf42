/*
 * Answers button presses sent out by the hub, matching each id to one action: flip the stored
 * volume, pause or resume, or load a scene. The time scale itself serves as the paused flag, so
 * the component keeps no state of its own and picks the slide's target from the scale it finds. An
 * id it does not know falls through the chain.
 */
#include "game/screens/PausePanel.h"

#include "game/ButtonIds.h"
#include "game/SettingKeys.h"
#include "game/hub/BaseGameManager.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void PausePanel::visitFields(FieldVisitor& v) {
    v.field("pausePanel", pausePanel);
    v.field("pauseXPos", pauseXPos);
    v.field("unapuseXPos", unapuseXPos);
}

void PausePanel::onEnable() {
    subscribe<&PausePanel::onButtonClickCBF>(Hub::onButtonPress);
}

void PausePanel::onButtonClickCBF(const std::string& buttonID) {
    world().adverts().showInterstitial();
    if (buttonID.empty()) return;
    if (buttonID == ButtonId::kAudioToggle) {
        toggleAudio();
    } else if (buttonID == ButtonId::kPause) {
        togglePause();
    } else if (buttonID == ButtonId::kRestart) {
        // Restart can come while the scale is 0, so game time is set running again before the
        // scene loads.
        world().time().setTimeScale(1.0f);
        world().loadScene(world().sceneIndex());
    } else if (buttonID == ButtonId::kMainMenu) {
        world().time().setTimeScale(1.0f);
        world().loadScene(0);
    }
}

void PausePanel::toggleAudio() {
    Settings& settings = world().settings();
    // The volume is written as 0 or 1 and nothing between: a stored 0.4 becomes 0, and an absent
    // setting reads as 0 and so becomes 1. The hub is told after the write, so a listener that
    // reads the setting gets the new value.
    settings.setFloat(SettingKey::kAudioVolume,
                      settings.getFloat(SettingKey::kAudioVolume, 0.0f) == 0.0f ? 1.0f : 0.0f);
    Hub::toggleAudio();
}

// The slide runs in real time, so it finishes while game time stands still.
void PausePanel::togglePause() {
    Time& time = world().time();
    float x = 0.0f;
    if (time.timeScale() == 0.0f) {
        time.setTimeScale(1.0f);
        x = unapuseXPos;
    } else if (time.timeScale() == 1.0f) {
        time.setTimeScale(0.0f);
        x = pauseXPos;
    } else {
        // A scale such as 0.5 is neither paused nor running; both it and the panel are left alone.
        return;
    }
    TweenOptions realTime;
    realTime.realTime = true;
    if (pausePanel) world().tweens().moveX(pausePanel, x, 1.0f, realTime);
}

}  // namespace Baizora
