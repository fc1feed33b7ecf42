#pragma once
// The game played in its window on the wall clock (or a fixed frame step), until the window closes
// or the run is over, optionally writing the last frame as a picture.
#include "app/FrameStats.h"
#include "app/GameOptions.h"
#include "app/GameWindow.h"
#include "engine/core/Engine.h"

namespace Baizora {

// Plays until the run is over; returns the program's exit status.
int playInWindow(Engine& engine, const GameWindow& window, const GameOptions& o, FrameStats& stats);

}  // namespace Baizora
