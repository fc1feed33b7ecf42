#pragma once
// The game's window and what draws in it: the SDL window with its input, the world renderer and the
// ImGui GUI, as the engine's backends. The audio device is the silent one until a sound device is
// chosen by the caller.
#include <filesystem>
#include <string>
#include <variant>

#include <glm/glm.hpp>

#include "engine/core/Backends.h"
#include "engine/gui/ImGuiBackend.h"
#include "engine/platform/SdlWindowBackend.h"
#include "engine/render/WorldRenderer.h"

namespace Baizora {

struct GameWindow {
    Backends backends;
    // Views of the backends above, which the engine owns once it is made from them.
    SdlWindowBackend* window = nullptr;
    WorldRenderer* renderer = nullptr;
    ImGuiBackend* gui = nullptr;
    // Drawing on the processor (Mesa's llvmpipe and the like): the quality starts lower.
    bool softwareRasteriser = false;
};

// Opens the window at `size` (screen points) drawing pictures from `contentDir`/textures. The error
// is the full message for the player: "baizora: cannot open a window (<reason>); use --headless", or
// the size the driver cannot draw.
// `textures` gives the GUI's pictures by name; `report` receives content problems met while drawing.
std::variant<GameWindow, std::string> openGameWindow(glm::ivec2 size, const std::filesystem::path& contentDir,
                                                     ImGuiBackend::TextureSource textures,
                                                     ImGuiBackend::Report report);

}  // namespace Baizora
