#pragma once
// The demonstration table behind the menu: the set-up of the stored game type, put in on the first
// frame and replaced by a fresh one on "GameToggle" and whenever its match ends.
#include <string>

#include "host/Component.h"

namespace Baizora {

class MenuPoolGame final : public Component {
public:
    void onGameOver(const std::string& vic);
    void onButtonClickCBF(const std::string& buttonID);
    void loadGame();
    // Replaces the demonstration table with the template `str`, named `str`.
    void load(const std::string& str);

protected:
    void onEnable() override;
    void start() override { loadGame(); }
};

}  // namespace Baizora
