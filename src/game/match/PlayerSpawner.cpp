#include "game/match/PlayerSpawner.h"

#include "game/hub/BaseGameManager.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void PlayerSpawner::visitFields(FieldVisitor& v) {
    v.field("aiToSpawn", aiToSpawn);
}

void PlayerSpawner::start() {
    int humans = world().settings().getInt("nomHumans", 0);
    int computers = world().settings().getInt("nomAI", 0);
    if (world().sceneIndex() == 0) {
        humans = 0;
        computers = 2;
    }
    for (int i = 1; i <= humans; ++i) spawnPlayer(i);
    for (int i = 0; i < computers; ++i) spawnAI(i);
    Hub::startGame();
}

void PlayerSpawner::spawnPlayer(int i) {
    world().instantiate("HumanPlayer" + std::to_string(i));
}

void PlayerSpawner::spawnAI(int i) {
    world().instantiate(aiToSpawn + "AIPlayer" + std::to_string(i));
}

}  // namespace Baizora
