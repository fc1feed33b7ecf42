#include "game/match/LevelLoader.h"

#include "game/hub/BaseGameManager.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void LevelLoader::start() {
    world().adverts().getInterstitial();
    world().keepAcrossLoads(gameObject());
}

void LevelLoader::onEnable() {
    subscribe<&LevelLoader::connect>(Hub::onConnect);
}
void LevelLoader::connect(bool, int levelToLoad, int nomHumans, int nomAI) {
    world().settings().setInt("nomHumans", nomHumans);
    world().settings().setInt("nomAI", nomAI);
    world().loadScene(levelToLoad);
}

}  // namespace Baizora
