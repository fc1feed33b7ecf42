#pragma once
// The game type the settings hold, 0 eight-ball or 1 nine-ball. Any other stored value (a damaged or
// hand-edited file) counts as absent, with one log line, so no reader turns it into a scene index.
namespace Baizora {

class World;

int storedGameType(World& world, int whenAbsent);

}  // namespace Baizora
