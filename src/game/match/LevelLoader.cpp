/*
 * Turns the hub's connect event into a scene change: both player counts go into the settings
 * before loadScene, because PlayerSpawner reads them from there when the new scene starts.
 */
#include "game/match/LevelLoader.h"

#include "game/SettingKeys.h"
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
    world().settings().setInt(SettingKey::kHumans, nomHumans);
    world().settings().setInt(SettingKey::kComputers, nomAI);
    world().loadScene(levelToLoad);
}

}  // namespace Baizora
