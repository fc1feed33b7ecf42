/*
 * Switches the scene from play to result when the hub reports the end of the match, and turns two
 * button ids into scene loads. Restart loads the current scene again, the main menu is scene 0.
 * Each of the three scene references may be empty, and then just that step is skipped.
 */
#include "game/screens/ResultsState.h"

#include "game/ButtonIds.h"
#include "game/hub/BaseGameManager.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void ResultsState::visitFields(FieldVisitor& v) {
    v.field("gameoverPanel", gameoverPanel);
    v.field("winnerLabel", winnerLabel);
    v.field("pauseButton", pauseButton);
}

void ResultsState::onEnable() {
    subscribe<&ResultsState::onGameOver>(Hub::onGameOver);
    subscribe<&ResultsState::onButtonClickCBF>(Hub::onButtonPress);
}

void ResultsState::start() {
    if (GameObject* panel = gameoverPanel.get()) panel->setActive(false);
}

void ResultsState::onGameOver(const std::string& results) {
    if (GameObject* button = pauseButton.get()) button->setActive(false);
    // The text is set before the panel is switched on, so the result is in place when it appears.
    if (ScreenText* label = winnerLabel.get()) label->text = results;
    if (GameObject* panel = gameoverPanel.get()) panel->setActive(true);
}

void ResultsState::onButtonClickCBF(const std::string& buttonID) {
    if (buttonID == ButtonId::kRestart)
        world().loadScene(world().sceneIndex());
    else if (buttonID == ButtonId::kMainMenu)
        world().loadScene(0);
}

}  // namespace Baizora
