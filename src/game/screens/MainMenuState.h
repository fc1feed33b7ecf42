#pragma once
// The menu's panels and the player's choices: game type and opponent (kept in the settings), the
// graphics quality level, and the start of a match through the hub's connect.
#include <string>
#include <vector>

#include "game/screens/TouchButton2.h"
#include "host/Component.h"
#include "host/GameObject.h"
#include "host/ScreenText.h"

namespace Baizora {

class MainMenuState final : public Component {
public:
    Ref<TouchButton2> graphicsQuality;
    std::vector<TextureRef> graphicsTextures;  // the quality button's picture for each level
    Ref<GameObject> mainPanel;
    Ref<GameObject> optionsPanel;
    Ref<GameObject> configPanel;  // the match set-up
    Ref<TouchButton2> enemyButton;
    std::vector<TextureRef> enemyTextures;  // the opponent button's picture for each "Enemy" choice
    // The set-up panel's heading names the game it starts, so that Play shows which was stored.
    Ref<ScreenText> setUpHeading;
    std::string eightBallHeading = "8-Ball";
    std::string nineBallHeading = "9-Ball";

    void visitFields(FieldVisitor& v) override;
    void onButtonClickCBF(const std::string& buttonID);
    // The match scene of the stored game type.
    int getLevelToLoad();
    void handleStartGame();
    void toggleEnemies();
    void updateEnemy();
    void toggleQuality();
    void updateGraphicsQuality();
    void updateSetUpHeading();

protected:
    void onEnable() override;
    void start() override;

private:
    void showPanel(const Ref<GameObject>& shown, const Ref<GameObject>& hidden);
    void showSetUp();
};

}  // namespace Baizora
