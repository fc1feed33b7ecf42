// baizora-render-bench: milliseconds per frame of the 1280 x 720 table with 16 balls, the cue, the
// aiming guide and a few HUD texts, drawn offscreen at each quality level with and without the
// cached still layer. GPU frames do not fit Google Benchmark's repetitions well on a software
// rasteriser, so this times whole frames (glFinish each) and prints the median.
//   SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 build/bin/baizora-render-bench [--frames N]
//       [--textures DIR] [--preview FILE.png] [--quality Q]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "engine/platform/SdlWindow.h"
#include "engine/render/TableStage.h"
#include "engine/render/gl/GlRenderer.h"
#include "render/StandInTextures.h"
#include "support/TempDir.h"

namespace {

using namespace Baizora;
using namespace Baizora::render;

RenderScene frameScene(const TableStage& stage, const TableGeometry& table, glm::ivec2 size, int quality,
                       int frame) {
    RenderScene scene;
    scene.camera =
        TableStage::camera({-table.halfLength - 14.0f, 15.0f, 0.0f}, {0.0f, -3.0f, 0.0f}, 45.0f, size);
    scene.lights = TableStage::lights(table);
    scene.settings = RenderSettings::forQuality(quality);
    stage.addTable(scene);
    // A rack on the foot spot, the cue ball at the head string, all turning a little each frame.
    const float spot = table.halfLength / 2.0f, spacing = 1.002f;
    const int order[15] = {1, 9, 2, 10, 8, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};
    int k = 0;
    const float t = static_cast<float>(frame) * 0.02f;
    for (int row = 0; row < 5; ++row) {
        for (int j = 0; j <= row; ++j) {
            const glm::vec3 p(spot + static_cast<float>(row) * spacing * 0.866f, 0.5f,
                              (static_cast<float>(j) - static_cast<float>(row) * 0.5f) * spacing);
            const glm::quat q = glm::angleAxis(1.3f * static_cast<float>(k) + t,
                                               glm::normalize(glm::vec3(0.3f, 1.0f, 0.5f))) *
                                glm::angleAxis(1.2f, glm::vec3(0, 0, 1));
            scene.meshes.push_back(stage.ball(order[k++], p, q));
        }
    }
    const glm::vec3 cueBall(-table.halfLength / 2.0f, 0.5f, 1.5f + 0.3f * std::sin(t));
    scene.meshes.push_back(stage.ball(0, cueBall, glm::quat(1, 0, 0, 0)));
    const glm::vec3 aim = glm::normalize(glm::vec3(spot, 0.5f, 0.0f) - cueBall);
    scene.meshes.push_back(
        stage.cue(cueBall - aim * 1.2f + glm::vec3(0, 0.15f, 0), aim + glm::vec3(0, 0.08f, 0)));
    LineStrip guide;
    guide.points = {cueBall, glm::vec3(spot - 1.0f, 0.5f, 0.0f)};
    guide.startWidth = guide.endWidth = 0.08f;
    guide.startColour = guide.endColour = {0.0f, 1.0f, 0.0f, 0.9f};
    scene.lines.push_back(guide);
    scene.texts.push_back(
        {"Player 1", {24.0f, static_cast<float>(size.y) - 48.0f}, 32.0f, {1, 1, 1, 1}, TextAlign::Left});
    scene.texts.push_back({"Computer",
                           {static_cast<float>(size.x) - 24.0f, static_cast<float>(size.y) - 48.0f},
                           32.0f,
                           {1, 1, 1, 0.8f},
                           TextAlign::Right});
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 60, onlyQuality = -1;
    std::string textures = std::string(BAIZORA_CONTENT_DIR) + "/textures", preview;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--frames")
            frames = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--textures")
            textures = argv[i + 1];
        else if (a == "--preview")
            preview = argv[i + 1];
        else if (a == "--quality")
            onlyQuality = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr, "baizora-render-bench: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Without the game's textures yet, measure with small stand-ins of the same layout.
    test::TempDir standIns;
    if (!std::filesystem::exists(std::filesystem::path(textures) / "table/cloth.png")) {
        std::fprintf(stderr, "baizora-render-bench: no table textures in %s; using stand-ins\n",
                     textures.c_str());
        test::writeStandInTextures(standIns.path(), 512);
        textures = standIns.path();
    }
    const glm::ivec2 size(1280, 720);
    WindowSettings settings;
    settings.size = size;
    settings.vsync = false;
    settings.targetFrameRate = 0;
    auto opened = SdlWindow::open(settings);
    if (auto* error = std::get_if<WindowError>(&opened)) {
        std::fprintf(stderr, "%s\n", error->message().c_str());
        return 1;
    }
    auto window = std::move(std::get<std::unique_ptr<SdlWindow>>(opened));
    RendererOptions options;
    options.textureDir = textures;
    options.report = [](const std::string& m) {
        std::fprintf(stderr, "baizora-render-bench: %s\n", m.c_str());
    };
    std::string error;
    auto renderer = GlRenderer::create(options, error);
    if (!renderer) {
        std::fprintf(stderr, "baizora-render-bench: %s\n", error.c_str());
        return 1;
    }
    const TableGeometry table;
    TableStage stage(*renderer, table);
    if (!preview.empty()) {
        renderer->draw(frameScene(stage, table, size, onlyQuality < 0 ? 2 : onlyQuality, 0));
        if (auto failed = writePng(renderer->readFrame(), preview)) {
            std::fprintf(stderr, "baizora-render-bench: %s\n", failed->c_str());
            return 1;
        }
        return 0;
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("%s, LP_NUM_THREADS=%s, 1280x720, 16 balls, %d frames each\n", window->rendererName().c_str(),
                threads ? threads : "unset", frames);
    for (int quality = 0; quality <= 2; ++quality) {
        if (onlyQuality >= 0 && quality != onlyQuality) continue;
        for (bool cached : {false, true}) {
            renderer->setStaticCacheEnabled(cached);
            std::vector<double> ms;
            for (int f = -5; f < frames; ++f) {
                const RenderScene scene = frameScene(stage, table, size, quality, f);
                const auto start = std::chrono::steady_clock::now();
                renderer->draw(scene);
                glFinish();
                const auto end = std::chrono::steady_clock::now();
                if (f >= 0) ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
                window->present();
            }
            std::sort(ms.begin(), ms.end());
            std::printf("quality %d  %-16s median %6.2f ms  p95 %6.2f ms  (%5.1f fps)\n", quality,
                        cached ? "still layer cached" : "full redraw", ms[ms.size() / 2],
                        ms[ms.size() * 95 / 100], 1000.0 / ms[ms.size() / 2]);
        }
    }
    return 0;
}
