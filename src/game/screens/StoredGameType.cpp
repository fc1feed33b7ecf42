/*
 * Lets through a stored 0 or 1 and otherwise returns whenAbsent, which is not checked itself, so
 * callers must pass a value they can use.
 */
#include "game/screens/StoredGameType.h"

#include <string>

#include "game/SettingKeys.h"
#include "host/World.h"

namespace Baizora {

int storedGameType(World& world, int whenAbsent) {
    const int stored = world.settings().getInt(SettingKey::kGameType, whenAbsent);
    if (stored == 0 || stored == 1) return stored;
    world.log().debug("GameType " + std::to_string(stored) + " is no game; taken as " +
                      std::to_string(whenAbsent));
    return whenAbsent;
}

}  // namespace Baizora
