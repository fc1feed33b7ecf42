#include "game/match/PlayerSpawner.h"

#include <algorithm>
#include <string>

#include "game/SettingKeys.h"
#include "game/hub/BaseGameManager.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void PlayerSpawner::visitFields(FieldVisitor& v) {
    v.field("aiToSpawn", aiToSpawn);
}

// A stored count below 0 counts as absent; above the seats left, it is cut to them. Each with a log
// line, since only a damaged or hand-edited settings file holds such a count.
int PlayerSpawner::storedCount(const char* key, int seats) {
    const int stored = world().settings().getInt(key, 0);
    const int count = stored < 0 ? 0 : std::min(stored, seats);
    if (count != stored)
        world().log().debug(std::string(key) + " " + std::to_string(stored) + ": the table seats " +
                            std::to_string(seats) + "; taken as " + std::to_string(count));
    return count;
}

void PlayerSpawner::start() {
    int humans = 0, computers = 2;
    if (world().sceneIndex() != 0) {
        humans = storedCount(SettingKey::kHumans, kSeats);
        computers = storedCount(SettingKey::kComputers, kSeats - humans);
        // Stored counts that seat nobody would leave a table no one can play: a practice match instead.
        if (humans == 0 && computers == 0 &&
            (world().settings().has(SettingKey::kHumans) || world().settings().has(SettingKey::kComputers))) {
            world().log().debug("nomHumans and nomAI seat nobody; one player practises");
            humans = 1;
        }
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
