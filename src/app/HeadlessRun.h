#pragma once
// The game played with no window at a fixed frame step, the title cards and the result printed on
// standard output as the game raises them.
#include "app/FrameStats.h"
#include "app/GameOptions.h"
#include "engine/core/Engine.h"

namespace Baizora {

// Plays until the run is over; returns the program's exit status.
int playHeadless(Engine& engine, const GameOptions& o, FrameStats& stats);

}  // namespace Baizora
