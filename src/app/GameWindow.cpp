/*
 * Builds the engine's backends in order of dependence: the SDL window first, then the size check
 * against its driver, the render catalogue, the renderer, and last the GUI and audio. A step that
 * fails returns its message at once, and the local owners release what was already opened.
 */
#include "app/GameWindow.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/pool/RenderCatalogueFile.h"

namespace Baizora {

std::variant<GameWindow, std::string> openGameWindow(glm::ivec2 size, const std::filesystem::path& contentDir,
                                                     ImGuiBackend::TextureSource textures,
                                                     ImGuiBackend::Report report) {
    WindowSettings settings;
    settings.size = size;
    auto opened = SdlWindow::open(settings);
    if (auto* error = std::get_if<WindowError>(&opened)) return error->message();
    // The error is ruled out first because std::get throws when the variant holds the other
    // alternative.
    auto sdl = std::move(std::get<std::unique_ptr<SdlWindow>>(opened));
    // The frame and the renderer's targets are as large as the drawable part of the window.
    const glm::ivec2 drawable = sdl->drawableSize();
    // The longer side decides: with a limit of 4096, a drawable of 5120x2880 is refused and one of
    // 4096x2160 passes.
    if (const int largest = sdl->largestDrawableSide(); std::max(drawable.x, drawable.y) > largest)
        return "baizora: a window of " + std::to_string(drawable.x) + "x" + std::to_string(drawable.y) +
               " pixels is larger than this graphics driver draws (" + std::to_string(largest) + " a side)";
    const std::string gpu = sdl->rendererName();
    // Matched as case-sensitive substrings, since the renderer's name usually carries more text,
    // such as a version.
    const bool softwareRasteriser = gpu.find("llvmpipe") != std::string::npos ||
                                    gpu.find("softpipe") != std::string::npos ||
                                    gpu.find("SwiftShader") != std::string::npos;

    auto catalogue = pool::readRenderCatalogue(contentDir);
    if (auto* error = std::get_if<ContentError>(&catalogue)) return "baizora: " + error->message();
    render::RendererOptions options;
    options.textureDir = contentDir / "textures";
    // Copied, not moved, because the GUI takes `report` further down.
    options.report = report;
    options.coarseWhileMoving = softwareRasteriser;
    std::string reason;
    auto renderer = WorldRenderer::create(options, std::get<pool::RenderCatalogue>(catalogue), reason);
    if (!renderer) return WindowError{reason}.message();

    GameWindow out;
    out.softwareRasteriser = softwareRasteriser;
    auto window = std::make_unique<SdlWindowBackend>(std::move(sdl));
    auto gui = std::make_unique<ImGuiBackend>(options.fontFile, std::move(textures), std::move(report));
    // The plain pointers are taken before the moves below empty the unique_ptrs; the objects stay
    // where they are, so the pointers hold for as long as the backends live.
    out.window = window.get();
    out.renderer = renderer.get();
    out.gui = gui.get();
    out.backends.window = std::move(window);
    out.backends.renderer = std::move(renderer);
    out.backends.gui = std::move(gui);
    // Audio messages go straight to standard error, as `report` has been moved from by now.
    out.backends.audio = makeMixerAudioDevice(
        [](const std::string& line) { std::fprintf(stderr, "baizora: %s\n", line.c_str()); });
    return out;
}

}  // namespace Baizora
