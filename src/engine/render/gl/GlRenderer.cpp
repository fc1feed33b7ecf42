/*
 * Draws frames by redoing only what changed, and sets up the objects that do it. create() checks
 * the GL version and builds the parts, so a context must be current before it is called. Each draw
 * updates the screen layer and the still layer, redraws moving things into a kept picture if
 * anything differs, and copies that picture to the window, where bloom is added. The signature of
 * the moving things and the bloomValid flag carry over between frames and decide what can be
 * skipped.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/render/ScreenRegion.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlBloom.h"
#include "engine/render/gl/GlDriverLog.h"
#include "engine/render/gl/GlFontAtlas.h"
#include "engine/render/gl/GlPassState.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlScenePasses.h"
#include "engine/render/gl/GlSceneSignatures.h"
#include "engine/render/gl/GlScreenLayer.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlStillLayer.h"
#include "engine/render/gl/GlTextureStore.h"

namespace Baizora::render {

class GlRenderer::Impl {
public:
    RendererOptions options;
    std::unique_ptr<GlDriverLog> driverLog;  // first made, last gone: it hears every other object's end
    // Members go in reverse order, so the screen and still layers end before the textures, passes,
    // program and font they were handed.
    std::unique_ptr<GlTextureStore> textures;
    std::unique_ptr<GlScenePasses> passes;
    std::unique_ptr<GlProgram> screenProgram;
    std::unique_ptr<GlFontAtlas> font;
    std::unique_ptr<GlScreenLayer> screen;
    std::unique_ptr<GlBloom> bloom;  // made when first asked for: its programs cost memory in the driver
    // Keeps a failed build from being tried and reported again every frame.
    bool bloomFailed = false;
    std::unique_ptr<GlStillLayer> still;
    // True while the glow matches the kept picture; redrawing the picture clears it.
    bool bloomValid = false;
    int maxSamples = 0;
    glm::ivec2 lastSize{0};
    FrameInfo info;
    bool fontReported = false;
    bool timing = false;
    std::chrono::steady_clock::time_point passStart;

    // Books the time since the last mark under this name, so it is called after the pass it names.
    // GL only queues commands; without glFinish the time would cover the queueing alone.
    void mark(const char* pass) {
        if (!timing) return;
        glFinish();
        const auto now = std::chrono::steady_clock::now();
        info.passMs.emplace_back(pass, std::chrono::duration<double, std::milli>(now - passStart).count());
        passStart = now;
    }

    void reportMissingFont(const RenderScene& s) {
        if (font || s.texts.empty() || fontReported) return;
        fontReported = true;
        if (options.report)
            options.report("font " + options.fontFile.string() + ": not loaded; texts are not drawn");
    }

    void makeBloom() {
        std::string error;
        auto made = std::make_unique<GlBloom>(error);
        if (error.empty()) {
            bloom = std::move(made);
            return;
        }
        bloomFailed = true;
        if (options.report) options.report(error + "; drawn without bloom");
    }

    void draw(const RenderScene& s) {
        info = FrameInfo{};
        if (timing) {
            glFinish();
            passStart = std::chrono::steady_clock::now();
        }
        const glm::ivec2 size = glm::max(s.camera.viewportSize, glm::ivec2(1));
        lastSize = size;
        passes->beginFrame(s, size);
        // 0 or 1 means no multisampling; 8 asked where the driver allows 4 gives 4.
        const int samples = s.settings.msaaSamples > 1 ? std::min(s.settings.msaaSamples, maxSamples) : 0;
        info.samples = samples;
        // Without a prepared still layer there is no picture to draw into, so the window is just
        // cleared to black.
        if (!still->prepare(size)) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        passes->buildLines(s);
        reportMissingFont(s);
        // The screen's layer is blended into the picture itself, only where either was drawn anew;
        // the bloom takes it out of what glows and is added under it.
        ScreenRegion screenChanged = screen->update(s.quads, s.texts, size, !still->enabled());
        for (const glm::ivec4& r : screenChanged.rects())
            info.screenPixelsRedrawn += static_cast<long long>(r.z) * r.w;
        mark("screen layer");
        std::vector<float> moving = movingSignature(s);
        // Both must hold: a changed text alone calls for a redraw even if every ball lies still.
        const bool othersUnchanged = screenChanged.empty() && still->shows(moving);
        const bool stillChanged = still->update(s, size, samples, othersUnchanged, info);
        if (stillChanged) mark("still layer");
        // If nothing changed, the picture of an earlier frame is still right and goes to the
        // window as it is.
        if (stillChanged || !othersUnchanged) {
            ScreenRegion region = passes->movingRegion(s, size);
            // Back to the still layer where moving things were and are, then draw them anew.
            const std::vector<glm::ivec4> where =
                still->restore(region, screenChanged, stillChanged, size, info);
            mark("restore");
            still->beginMoving();
            info.shadowsDrawn += passes->drawShadows(s);
            mark("shadows");
            still->drawMoving(s, region.rects(), info);
            mark("moving meshes and lines");
            still->picture().bind();
            // Blended only in the places restore() gave back. Elsewhere the picture already holds
            // the layer, and a half-transparent panel laid on twice would cover 0.75 instead of
            // 0.5.
            screen->blend(where, size);
            mark("screen");
            // Kept for the next frame's comparison. This comes last because both values are moved
            // away.
            still->shown(std::move(region), std::move(moving));
            bloomValid = false;
            info.sceneRedrawn = true;
        }
        if (s.settings.bloom && !bloom && !bloomFailed) makeBloom();
        // Switching bloom off and on over an unchanged picture uses the old glow again.
        if (s.settings.bloom && bloom && !bloomValid) {
            bloom->update(still->picture().colourTexture(), screen->texture(), size);
            bloomValid = true;
            mark("bloom");
        }
        // Done every frame, even an unchanged one, as a window's back buffer need not keep its
        // content over a swap.
        still->picture().presentToWindow(size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        // The glow goes onto the window and not into the kept picture, where it would add up frame
        // after frame and glow itself.
        if (s.settings.bloom && bloom) bloom->addToWindow(size, screen->texture());
        mark("to window");
        applyPassState(kDefaultPassState);
        glBindVertexArray(0);
    }
};

std::unique_ptr<GlRenderer> GlRenderer::create(RendererOptions options, std::string& error) {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Version 3.3 compares as 33. A context too old to know these queries leaves both numbers at 0
    // and is refused here.
    if (major * 10 + minor < kGlVersionNeeded) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        error = std::string(kGlNeededName) + " is needed, this driver offers " + (version ? version : "none");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->options = std::move(options);
    impl->driverLog = std::make_unique<GlDriverLog>(impl->options.report);
    impl->textures = std::make_unique<GlTextureStore>(impl->options.textureDir, impl->options.report);
    impl->passes = std::make_unique<GlScenePasses>(*impl->textures, impl->options.report, error);
    impl->screenProgram =
        std::make_unique<GlProgram>("screen", shaders::kScreenVertex, shaders::kScreenFragment, error);
    // The passes and the screen program report into the same string, so one check covers both.
    if (!error.empty()) return nullptr;

    // A separate string, because a missing font is reported but does not stop the renderer: the
    // screen layer then gets a null font.
    std::string fontError;
    impl->font = std::make_unique<GlFontAtlas>(impl->options.fontFile, fontError);
    if (!impl->font->valid()) {
        impl->font.reset();
        if (impl->options.report) impl->options.report(fontError);
        impl->fontReported = true;
    }
    impl->screen = std::make_unique<GlScreenLayer>(*impl->screenProgram, *impl->textures, impl->font.get());
    impl->still = std::make_unique<GlStillLayer>(*impl->passes, impl->options);
    glGetIntegerv(GL_MAX_SAMPLES, &impl->maxSamples);
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {
}
// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
GlRenderer::~GlRenderer() = default;

MeshId GlRenderer::addMesh(const MeshData& mesh) {
    return m_impl->passes->addMesh(mesh);
}

MaterialId GlRenderer::addMaterial(const Material& material) {
    return m_impl->passes->addMaterial(material);
}

void GlRenderer::draw(const RenderScene& scene) {
    m_impl->draw(scene);
}

void GlRenderer::setStaticCacheEnabled(bool enabled) {
    m_impl->still->setEnabled(enabled);
}

void GlRenderer::setPassTiming(bool enabled) {
    m_impl->timing = enabled;
}

// The next draw() overwrites what this reference shows.
const FrameInfo& GlRenderer::lastFrame() const {
    return m_impl->info;
}

// Reads the window's framebuffer at the size last drawn, so call it after draw() and before the
// buffers are swapped. Before the first draw the image is empty.
Image GlRenderer::readFrame() const {
    Image image;
    image.width = m_impl->lastSize.x;
    image.height = m_impl->lastSize.y;
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Rows must be packed without padding to fit the buffer: with an alignment of 8, a row of 3
    // pixels would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom row first; pictures are stored top row first.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends inwards: of 5 rows, 0 and 4, then 1 and 3, while row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* a = image.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = image.rgba.data() + static_cast<std::size_t>(image.height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // The window's alpha is only what blending left there, so the picture is made opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace Baizora::render
