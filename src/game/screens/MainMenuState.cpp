/*
 * Drives the main menu from button events: a press arrives from the hub as an id string, and one
 * chain of comparisons turns it into a panel switch, a changed choice or the start of a match. The
 * game type and the opponent are written to the settings at once and kept in no member, so the
 * heading, the opponent picture and the match start read them back from there. The quality level
 * is held by the world's graphics object instead. After a change the matching update method
 * redraws from the stored value.
 */
#include "game/screens/MainMenuState.h"

#include "game/ButtonIds.h"
#include "game/SettingKeys.h"
#include "game/hub/BaseGameManager.h"
#include "game/screens/StoredGameType.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void MainMenuState::visitFields(FieldVisitor& v) {
    v.field("graphicsQuality", graphicsQuality);
    v.field("graphicsTextures", graphicsTextures);
    v.field("mainPanel", mainPanel);
    v.field("optionsPanel", optionsPanel);
    v.field("configPanel", configPanel);
    v.field("enemyButton", enemyButton);
    v.field("enemyTextures", enemyTextures);
    v.field("setUpHeading", setUpHeading);
    v.field("eightBallHeading", eightBallHeading);
    v.field("nineBallHeading", nineBallHeading);
}

void MainMenuState::onEnable() {
    subscribe<&MainMenuState::onButtonClickCBF>(Hub::onButtonPress);
}

void MainMenuState::start() {
    world().adverts().showBanner();
    updateGraphicsQuality();
    updateEnemy();
}

void MainMenuState::onButtonClickCBF(const std::string& buttonID) {
    Settings& settings = world().settings();
    // Leaves the stored game type alone, so the set-up panel opens for the game chosen last.
    if (buttonID == ButtonId::kSinglePlayer) {
        showSetUp();
    } else if (buttonID == ButtonId::k8Ball) {
        // Must be stored before showSetUp, which reads it back for the heading.
        settings.setInt(SettingKey::kGameType, 0);
        showSetUp();
    } else if (buttonID == ButtonId::k9Ball) {
        settings.setInt(SettingKey::kGameType, 1);
        showSetUp();
    } else if (buttonID == ButtonId::kPlayer2Toggle) {
        toggleEnemies();
    } else if (buttonID == ButtonId::kConfigBack) {
        showPanel(mainPanel, configPanel);
    } else if (buttonID == ButtonId::kStartGame) {
        handleStartGame();
    } else if (buttonID == ButtonId::kOptions) {
        showPanel(optionsPanel, mainPanel);
    } else if (buttonID == ButtonId::kOptionsBack) {
        world().log().debug("optionsBack");
        showPanel(mainPanel, optionsPanel);
    } else if (buttonID == ButtonId::kGraphicsToggle) {
        toggleQuality();
    }
}

// Either reference may be empty; that half of the switch is then skipped.
void MainMenuState::showPanel(const Ref<GameObject>& shown, const Ref<GameObject>& hidden) {
    if (GameObject* o = shown.get()) o->setActive(true);
    if (GameObject* o = hidden.get()) o->setActive(false);
}

void MainMenuState::showSetUp() {
    updateSetUpHeading();
    showPanel(configPanel, mainPanel);
}

void MainMenuState::updateSetUpHeading() {
    if (ScreenText* heading = setUpHeading.get())
        heading->text = storedGameType(world(), 0) == 1 ? nineBallHeading : eightBallHeading;
}

int MainMenuState::getLevelToLoad() {
    return storedGameType(world(), 0) + 1;
}

void MainMenuState::handleStartGame() {
    const int enemy = world().settings().getInt(SettingKey::kEnemy, 0);
    // The stored choice decides the last two arguments: 0 gives 1 and 0, 1 gives 1 and 1, 2 gives
    // 2 and 0. Any other value counts as 0.
    Hub::connect(true, getLevelToLoad(), enemy == 2 ? 2 : 1, enemy == 1 ? 1 : 0);
}

void MainMenuState::toggleEnemies() {
    // Compared before stepping, so that a stored value at the top of the range cannot overflow.
    const int enemy = world().settings().getInt(SettingKey::kEnemy, 0);
    // With three pictures the choice runs 0, 1, 2, 0. The size is cast before the subtraction, so
    // an empty list gives -1, not a huge unsigned number, and the choice falls back to 0, as it
    // does from a negative or too large value.
    const bool steps = enemy >= 0 && enemy < static_cast<int>(enemyTextures.size()) - 1;
    world().settings().setInt(SettingKey::kEnemy, steps ? enemy + 1 : 0);
    updateEnemy();
}

void MainMenuState::updateEnemy() {
    const int enemy = world().settings().getInt(SettingKey::kEnemy, 0);
    TouchButton2* button = enemyButton.get();
    if (button && enemy >= 0 && enemy < static_cast<int>(enemyTextures.size()))
        button->setTexture(enemyTextures[static_cast<std::size_t>(enemy)]);
}

void MainMenuState::toggleQuality() {
    Graphics& quality = world().graphics();
    const int old = quality.qualityLevel();
    // Level 2 wraps to 0, since 3 % 3 is 0; a level outside 0 to 2 is left unchanged.
    if (old >= 0 && old <= 2) quality.setQualityLevel((old + 1) % 3);
    world().log().debug("toggleQuality" + std::to_string(quality.qualityLevel()) + " oldquality " +
                        std::to_string(old));
    updateGraphicsQuality();
}

// A level without a picture leaves the button as it is.
void MainMenuState::updateGraphicsQuality() {
    const int level = world().graphics().qualityLevel();
    TouchButton2* button = graphicsQuality.get();
    if (button && level >= 0 && level < static_cast<int>(graphicsTextures.size()))
        button->setTexture(graphicsTextures[static_cast<std::size_t>(level)]);
}

}  // namespace Baizora
