#pragma once
// The match's in-game buttons: sound on or off, pause and resume (game time stops while a panel
// slides in, in real time), restart, and back to the menu.
#include <string>

#include "host/Component.h"
#include "host/GameObject.h"

namespace Baizora {

class PausePanel final : public Component {
public:
    Ref<GameObject> pausePanel;
    float pauseXPos = 1.4f;    // the panel's x while the game is paused
    float unapuseXPos = 0.5f;  // and while it runs

    void visitFields(FieldVisitor& v) override;
    void onButtonClickCBF(const std::string& buttonID);
    void toggleAudio();
    void togglePause();

protected:
    void onEnable() override;
};

}  // namespace Baizora
