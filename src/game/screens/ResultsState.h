#pragma once
// The game-over panel: hidden until the match ends, then shows the result and answers "Restart"
// and "Main Menu".
#include <string>

#include "host/Component.h"
#include "host/GameObject.h"
#include "host/ScreenText.h"

namespace Baizora {

class ResultsState final : public Component {
public:
    Ref<GameObject> gameoverPanel;
    Ref<ScreenText> winnerLabel;
    Ref<GameObject> pauseButton;  // hidden once the match is over

    void visitFields(FieldVisitor& v) override;
    void onGameOver(const std::string& results);
    void onButtonClickCBF(const std::string& buttonID);

protected:
    void onEnable() override;
    void start() override;
};

}  // namespace Baizora
