// baizora-render-bench: milliseconds per frame of the 1280 x 720 table with 16 balls turning, the
// cue, the aiming guide and a few HUD texts, drawn offscreen at each quality level with and without
// the cached still layer. GPU frames do not fit Google Benchmark's repetitions well on a software
// rasteriser, so this times whole frames (draw, glFinish, buffer swap) and prints the median.
//   SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 build/bin/baizora-render-bench [--frames N]
//       [--textures DIR] [--quality Q] [--moving-camera]
//       [--summary | --passes | --preview FILE.png [--view match|top|rack]]
// --moving-camera moves the camera every frame as a player's aim view does while they drag: behind
// the cue ball, swinging to and fro across the rack, with the cue and the guide turning with it.
// --summary prints one JSON line per quality level (cached still layer, as the game draws):
//   {"quality":q,"frames":n,"p50Ms":a,"p95Ms":b,"fps":f,"firstFrameMs":t}
// where the first frame counts from opening a renderer (textures, meshes, still layer) to its swap.
// --passes prints the median time of each renderer pass per quality level.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "engine/platform/SdlWindow.h"
#include "engine/pool/RenderAssets.h"
#include "engine/pool/RenderCatalogueFile.h"
#include "engine/pool/TableStage.h"
#include "engine/render/gl/GlRenderer.h"
#include "game/display/CameraViews.h"
#include "render/StandInTextures.h"
#include "support/TempDir.h"

namespace {

using namespace Baizora;
using namespace Baizora::render;
using pool::RenderAssets;
using pool::TableStage;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> v, int p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * static_cast<std::size_t>(p) / 100)];
}

enum class View { Match, Top, Rack };

// The aim's swing in the aim view, degrees off the line to the foot spot: a drag to and fro across
// the rack and a little beyond, about 1.2 degrees a frame at its fastest.
float aimSwing(int frame) {
    return 25.0f * std::sin(static_cast<float>(frame) * 0.05f);
}

RenderScene frameScene(const TableStage& stage, const RenderAssets& assets, const TableDimensions& table,
                       glm::ivec2 size, int quality, int frame, View view = View::Match,
                       bool movingCamera = false) {
    RenderScene scene;
    const float spot = table.halfLength / 2.0f, spacing = 1.002f;
    const float t = static_cast<float>(frame) * 0.02f;
    const glm::vec3 cueBall(-table.halfLength / 2.0f - 2.0f, 0.5f, 1.5f + 0.3f * std::sin(t));
    glm::vec3 aim = glm::normalize(glm::vec3(spot, 0.5f, 0.0f) - cueBall);
    if (movingCamera) aim = glm::angleAxis(glm::radians(aimSwing(frame)), glm::vec3(0, 1, 0)) * aim;
    const CameraPose aimView = aimViewPose(cueBall, aim, 1.0f);
    scene.camera =
        movingCamera ? TableStage::camera(aimView.eye, aimView.eye + aimView.rotation * glm::vec3(0, 0, 1),
                                          42.0f, size)
        : view == View::Top ? TableStage::camera({0.0f, 62.0f, 0.001f}, {0.0f, 0.0f, 0.0f}, 45.0f, size)
        : view == View::Rack
            ? TableStage::camera({spot - 6.0f, 3.0f, 0.0f}, {spot + 1.5f, 0.3f, 0.0f}, 40.0f, size)
            : TableStage::matchCamera(table, size);
    scene.lights = TableStage::lights(table);
    scene.settings = RenderSettings::forQuality(quality);
    stage.addTable(scene);
    // A rack on the foot spot, the cue ball behind the head string, all turning a little each frame.
    const int order[15] = {1, 9, 2, 10, 8, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15};
    int k = 0;
    for (int row = 0; row < 5; ++row) {
        for (int j = 0; j <= row; ++j) {
            const glm::vec3 p(spot + static_cast<float>(row) * spacing * 0.866f, 0.5f,
                              (static_cast<float>(j) - static_cast<float>(row) * 0.5f) * spacing);
            // Numbers towards the camera, each ball a little askew as a rack lies.
            const glm::quat q = glm::angleAxis(t + 0.5f * std::sin(1.7f * static_cast<float>(k)),
                                               glm::normalize(glm::vec3(0.2f, 1.0f, 0.4f))) *
                                glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
            scene.meshes.push_back(assets.ball(order[k++], p, q));
        }
    }
    scene.meshes.push_back(assets.ball(0, cueBall, glm::quat(1, 0, 0, 0)));
    scene.meshes.push_back(
        assets.cue(cueBall - aim * 1.2f + glm::vec3(0, 0.15f, 0), aim + glm::vec3(0, 0.08f, 0)));
    LineStrip guide;
    guide.points = {cueBall, cueBall + aim * (spot - 1.0f - cueBall.x) / std::max(aim.x, 0.1f)};
    guide.startWidth = guide.endWidth = 0.08f;
    guide.startColour = guide.endColour = {1.0f, 1.0f, 1.0f, 0.55f};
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

struct Bench {
    SdlWindow& window;
    RendererOptions options;
    pool::RenderCatalogue catalogue;
    TableDimensions table;
    glm::ivec2 size{1280, 720};
    bool movingCamera = false;

    struct Run {
        std::vector<double> ms;
        std::vector<std::pair<std::string, std::vector<double>>> passes;  // in drawing order
        double firstFrameMs = 0.0;
    };

    // A fresh renderer (as the game makes one) drawing `frames` frames after a few to settle.
    Run run(int quality, bool cached, int frames, bool timePasses) {
        Run r;
        const auto start = Clock::now();
        std::string error;
        auto renderer = GlRenderer::create(options, error);
        if (!renderer) {
            std::fprintf(stderr, "baizora-render-bench: %s\n", error.c_str());
            std::exit(1);
        }
        TableStage stage(*renderer, table);
        const RenderAssets assets(*renderer, catalogue);
        renderer->setStaticCacheEnabled(cached);
        renderer->draw(frameScene(stage, assets, table, size, quality, -5, View::Match, movingCamera));
        glFinish();
        window.present();
        r.firstFrameMs = msSince(start);
        renderer->setPassTiming(timePasses);
        for (int f = -4; f < frames; ++f) {
            const RenderScene scene =
                frameScene(stage, assets, table, size, quality, f, View::Match, movingCamera);
            const auto begin = Clock::now();
            renderer->draw(scene);
            glFinish();
            window.present();
            if (f < 0) continue;
            r.ms.push_back(msSince(begin));
            for (const auto& [pass, ms] : renderer->lastFrame().passMs) {
                auto it = std::find_if(r.passes.begin(), r.passes.end(),
                                       [&](const auto& p) { return p.first == pass; });
                if (it == r.passes.end()) it = r.passes.insert(r.passes.end(), {pass, {}});
                it->second.push_back(ms);
            }
        }
        return r;
    }
};

struct Options {
    int frames = 60, onlyQuality = -1;
    bool summary = false, passes = false, movingCamera = false;
    View view = View::Match;
    std::string textures = std::string(BAIZORA_CONTENT_DIR) + "/textures", preview;
};

// The options, or nothing after the line for one it does not know.
std::optional<Options> readOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--summary")
            o.summary = true;
        else if (a == "--passes")
            o.passes = true;
        else if (a == "--moving-camera")
            o.movingCamera = true;
        else if (a == "--frames" && hasValue)
            o.frames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--textures" && hasValue)
            o.textures = argv[++i];
        else if (a == "--preview" && hasValue)
            o.preview = argv[++i];
        else if (a == "--view" && hasValue) {
            const std::string v = argv[++i];
            o.view = v == "top" ? View::Top : v == "rack" ? View::Rack : View::Match;
        } else if (a == "--quality" && hasValue)
            o.onlyQuality = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "baizora-render-bench: unknown option %s\n", a.c_str());
            return std::nullopt;
        }
    }
    return o;
}

// The folder of textures to draw with: without the game's textures yet, small stand-ins of the
// same layout written to `standIns`.
std::string textureFolder(const std::string& asked, const test::TempDir& standIns) {
    if (std::filesystem::exists(std::filesystem::path(asked) / "table/cloth.png")) return asked;
    std::fprintf(stderr, "baizora-render-bench: no table textures in %s; using stand-ins\n", asked.c_str());
    test::writeStandInTextures(standIns.path(), 512);
    return standIns.path();
}

std::unique_ptr<SdlWindow> openWindow() {
    WindowSettings settings;
    settings.size = {1280, 720};
    settings.vsync = false;
    settings.targetFrameRate = 0;
    auto opened = SdlWindow::open(settings);
    if (auto* error = std::get_if<WindowError>(&opened)) {
        std::fprintf(stderr, "%s\n", error->message().c_str());
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<SdlWindow>>(opened));
}

// One frame of the chosen view to a picture, to see what is measured.
int writePreview(const Bench& bench, const Options& o) {
    std::string error;
    auto renderer = GlRenderer::create(bench.options, error);
    if (!renderer) {
        std::fprintf(stderr, "baizora-render-bench: %s\n", error.c_str());
        return 1;
    }
    TableStage stage(*renderer, bench.table);
    const RenderAssets assets(*renderer, bench.catalogue);
    renderer->draw(frameScene(stage, assets, bench.table, bench.size, o.onlyQuality < 0 ? 2 : o.onlyQuality,
                              0, o.view, o.movingCamera));
    if (auto failed = writePng(renderer->readFrame(), o.preview)) {
        std::fprintf(stderr, "baizora-render-bench: %s\n", failed->c_str());
        return 1;
    }
    return 0;
}

void printSummary(Bench& bench, const Options& o, int quality, double windowMs) {
    const Bench::Run r = bench.run(quality, true, o.frames, false);
    const double p50 = percentile(r.ms, 50);
    std::printf(
        "{\"quality\":%d,\"frames\":%d,\"p50Ms\":%.2f,\"p95Ms\":%.2f,\"fps\":%.1f,"
        "\"firstFrameMs\":%.0f}\n",
        quality, o.frames, p50, percentile(r.ms, 95), 1000.0 / p50, windowMs + r.firstFrameMs);
}

void printPasses(Bench& bench, const Options& o, int quality) {
    const Bench::Run r = bench.run(quality, true, o.frames, true);
    std::printf("quality %d  frame %6.2f ms:", quality, percentile(r.ms, 50));
    for (const auto& [pass, ms] : r.passes) std::printf("  %s %.2f", pass.c_str(), percentile(ms, 50));
    std::printf("\n");
}

// The full redraw beside the cached still layer.
void printComparison(Bench& bench, const Options& o, int quality, double windowMs) {
    for (bool cached : {false, true}) {
        const Bench::Run r = bench.run(quality, cached, o.frames, false);
        const double p50 = percentile(r.ms, 50);
        std::printf("quality %d  %-18s median %6.2f ms  p95 %6.2f ms  (%5.1f fps)  first frame %4.0f ms\n",
                    quality, cached ? "still layer cached" : "full redraw", p50, percentile(r.ms, 95),
                    1000.0 / p50, windowMs + r.firstFrameMs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto read = readOptions(argc, argv);
    if (!read) return 2;
    const Options& o = *read;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto catalogue = pool::readRenderCatalogue(BAIZORA_CONTENT_DIR);
    if (auto* error = std::get_if<ContentError>(&catalogue)) {
        std::fprintf(stderr, "baizora-render-bench: %s\n", error->message().c_str());
        return 1;
    }
    test::TempDir standIns;
    const std::string textures = textureFolder(o.textures, standIns);
    const auto opening = Clock::now();
    auto window = openWindow();
    if (!window) return 1;
    const double windowMs = msSince(opening);
    Bench bench{*window, {}, std::get<pool::RenderCatalogue>(std::move(catalogue)), {}};
    bench.movingCamera = o.movingCamera;
    bench.options.textureDir = textures;
    bench.options.report = [](const std::string& m) {
        std::fprintf(stderr, "baizora-render-bench: %s\n", m.c_str());
    };
    if (!o.preview.empty()) return writePreview(bench, o);

    const char* threads = std::getenv("LP_NUM_THREADS");
    if (!o.summary)
        std::printf("%s, LP_NUM_THREADS=%s, 1280x720, 16 balls, %s, %d frames each\n",
                    window->rendererName().c_str(), threads ? threads : "unset",
                    o.movingCamera ? "camera moving every frame" : "camera still", o.frames);
    for (int quality = 0; quality <= 2; ++quality) {
        if (o.onlyQuality >= 0 && quality != o.onlyQuality) continue;
        if (o.summary)
            printSummary(bench, o, quality, windowMs);
        else if (o.passes)
            printPasses(bench, o, quality);
        else
            printComparison(bench, o, quality, windowMs);
    }
    return 0;
}
