/*
 * Fills in the set that needs no screen or sound card, leaving the renderer null so that nothing
 * is drawn.
 */
#include "engine/core/Backends.h"

#include "engine/audio/SilentAudioDevice.h"
#include "engine/gui/ScriptedGui.h"
#include "engine/platform/ScriptedInput.h"

namespace Baizora {

Backends Backends::headless() {
    Backends b;
    b.window = std::make_unique<ScriptedInput>();
    b.gui = std::make_unique<ScriptedGui>();
    b.audio = std::make_unique<SilentAudioDevice>();
    return b;
}

}  // namespace Baizora
