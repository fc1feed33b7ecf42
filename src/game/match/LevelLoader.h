#pragma once
// Carries a match request from the menu into its scene: stores the player counts and loads the
// scene. Survives scene loads.
#include "host/Component.h"

namespace Baizora {

class LevelLoader final : public Component {
public:
    void connect(bool offlineMode, int levelToLoad, int nomHumans, int nomAI);

protected:
    void start() override;
    void onEnable() override;
};

}  // namespace Baizora
