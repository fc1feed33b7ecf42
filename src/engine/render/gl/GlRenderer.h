#pragma once
// Draws a RenderScene with OpenGL 3.3 core into the current context's window framebuffer.
// The still meshes (room, table, cloth) are drawn once into a cached colour and depth image that
// is reused while the camera, lights, settings and the still set stay the same. Each frame then
// copies the cache back only where moving things were or are, draws them, and copies the picture
// to the window; a frame in which nothing changed is the last picture shown again.
// While only the camera moves the still layer changes every frame: on a software rasteriser, which
// pays for pixels filled, it is then drawn smaller (a half each way or less, to about 640 x 360)
// without MSAA and stretched into the cache; on a GPU whole, without MSAA. Either way it
// is drawn sharp again once the camera stands still.
// The screen's pictures and texts are kept the same way in a layer of their own (GlScreenLayer).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FontMetrics.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/render/mesh/MeshData.h"

namespace Baizora::render {

struct RendererOptions {
    std::filesystem::path textureDir;  // colour maps are <textureDir>/<name>.png
    std::filesystem::path fontFile = kScreenFontFile;
    // Receives each content problem once (a missing texture, an unreadable font).
    std::function<void(const std::string&)> report;
    // The still layer is drawn with MSAA in bands of at most this many pixels, which bounds the
    // memory its samples take: 2 MB with four samples a pixel. Filling pixels is what costs on a
    // software rasteriser: a sharp redraw at 1280 x 720 takes as long in 15 bands as in one.
    int stillBandPixels = 1 << 16;
    // What moves is drawn over the cache's own depth buffer, which the picture shown shares, in
    // bands of at most this many pixels whose still depth is set aside meanwhile and put back
    // after: 2 MB for the bands, against a second depth buffer of the whole picture (8 MB at
    // 1920 x 1080). A band costs a draw of every moving thing, mostly cut away by the scissor.
    int movingBandPixels = 1 << 19;
    // While only the camera moves, the still layer is drawn smaller and stretched (false: whole and
    // single-sampled, with its depth, so rails still hide balls). For a software rasteriser; a GPU
    // draws the whole picture in less time than a software one draws the ninth of it.
    bool coarseWhileMoving = true;
    // A still layer drawn coarse or single-sampled is drawn sharp once the camera has stood still
    // this many frames with nothing else changed: a drag's events leave a frame or two between
    // moves, and a sharp redraw in each would cost more than all the coarse frames around it.
    int framesAtRestBeforeSharp = 4;
};

// What the last draw did, for tests and frame statistics.
struct FrameInfo {
    bool staticLayerRedrawn = false;
    bool staticLayerCoarse = false;     // the still layer was drawn smaller, the camera moving
    bool sceneRedrawn = false;          // false when nothing had changed and the last picture was shown again
    long long restoredPixels = 0;       // pixels of the still layer copied back under what moved
    long long screenPixelsRedrawn = 0;  // pixels of the screen's pictures and texts drawn anew
    int meshesDrawn = 0;
    int shadowsDrawn = 0;
    int samples = 0;  // MSAA samples in use
    // Wall milliseconds of each pass, finished with glFinish, when pass timing is on.
    std::vector<std::pair<std::string, double>> passMs;
};

class GlRenderer {
public:
    class Impl;
    // Needs a current OpenGL 3.3 core context. Null with `error` set when the context is too old
    // or a shader does not build on this driver.
    static std::unique_ptr<GlRenderer> create(RendererOptions options, std::string& error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    MeshId addMesh(const MeshData& mesh);
    MaterialId addMaterial(const Material& material);

    void draw(const RenderScene& scene);
    // Off: every frame draws everything (for comparing and measuring).
    void setStaticCacheEnabled(bool enabled);
    // On: every pass waits for the GPU and records its time in lastFrame().passMs (profiling only:
    // the waits make frames slower).
    void setPassTiming(bool enabled);
    const FrameInfo& lastFrame() const;
    // The window framebuffer as last drawn, before the buffers are swapped.
    Image readFrame() const;

private:
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Baizora::render
