#pragma once
// The parts of the engine that meet the platform, chosen when the engine is made: the window and
// its input, the GUI, the renderer and the audio device. The headless set runs tests and tools.
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/gui/GuiBackend.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace Baizora {

struct Backends {
    std::unique_ptr<Window> window;
    std::unique_ptr<GuiBackend> gui;
    std::unique_ptr<Renderer> renderer;  // none: nothing is drawn
    std::unique_ptr<AudioDevice> audio;

    // Scripted input, scripted GUI, no renderer and the silent audio device.
    static Backends headless();
};

}  // namespace Baizora
