#pragma once
// The cue of a player. The cue ball shows and hides it through its scene object; aiming and firing
// come with the match.
#include "host/Component.h"

namespace Baizora {

class PoolCue : public Component {};

}  // namespace Baizora
