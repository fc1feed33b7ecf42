#pragma once
// The engine's access to the notifications a world receives from its scene objects.
#include "host/EngineAccess.h"
#include "host/World.h"

namespace Baizora {

template <>
class EngineAccess<World> {
public:
    static void componentAttached(World& w) { w.componentAttached(); }
};

using WorldAccess = EngineAccess<World>;

}  // namespace Baizora
