#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/render/ScreenRegion.h"
#include "engine/render/ShadowLimits.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlBloom.h"
#include "engine/render/gl/GlDriverLog.h"
#include "engine/render/gl/GlFontAtlas.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/GlLights.h"
#include "engine/render/gl/GlLitPrograms.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlPassState.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlScreenLayer.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/render/gl/GlTextureStore.h"

namespace Baizora::render {
namespace {

struct LineVertex {
    glm::vec3 position;
    glm::vec4 colour;
};

// Everything the cached still layer depends on, flattened so that "unchanged" is one comparison.
// The camera comes first, in its first kCameraFloats values.
constexpr std::size_t kCameraFloats = 16 + 16 + 3;
std::vector<float> staticSignature(const RenderScene& scene) {
    std::vector<float> s;
    auto put = [&](const float* p, std::size_t n) { s.insert(s.end(), p, p + n); };
    put(&scene.camera.view[0][0], 16);
    put(&scene.camera.projection[0][0], 16);
    put(&scene.camera.position[0], 3);
    s.push_back(static_cast<float>(scene.camera.viewportSize.x));
    s.push_back(static_cast<float>(scene.camera.viewportSize.y));
    appendLightSignature(s, scene.lights);
    const RenderSettings& r = scene.settings;
    s.push_back(r.fog ? 1.0f : 0.0f);
    put(&r.fogColour[0], 3);
    s.push_back(r.fogDensity);
    s.push_back(static_cast<float>(r.msaaSamples));
    for (const MeshInstance& m : scene.meshes) {
        if (!m.isStatic) continue;
        s.push_back(static_cast<float>(m.mesh.value));
        s.push_back(static_cast<float>(m.material.value));
        put(&m.model[0][0], 16);
    }
    return s;
}

// Everything else that the 3D picture depends on: what moves, and the settings only it uses.
std::vector<float> movingSignature(const RenderScene& scene) {
    std::vector<float> s;
    auto put = [&](const float* p, std::size_t n) { s.insert(s.end(), p, p + n); };
    s.push_back(scene.lights.keyRadius);
    s.push_back(static_cast<float>(scene.settings.shadowQuality));
    s.push_back(scene.settings.smoothEdges ? 1.0f : 0.0f);
    for (const MeshInstance& m : scene.meshes) {
        if (m.isStatic) continue;
        s.push_back(static_cast<float>(m.mesh.value));
        s.push_back(static_cast<float>(m.material.value));
        s.push_back(m.castsShadow ? 1.0f : 0.0f);
        put(&m.model[0][0], 16);
    }
    for (const LineStrip& line : scene.lines) {
        s.push_back(static_cast<float>(line.points.size()));
        for (const glm::vec3& p : line.points) put(&p[0], 3);
        s.push_back(line.startWidth);
        s.push_back(line.endWidth);
        put(&line.startColour[0], 4);
        put(&line.endColour[0], 4);
    }
    return s;
}

glm::vec3 toGamma(glm::vec3 linear) {
    return glm::pow(glm::max(linear, glm::vec3(0.0f)), glm::vec3(1.0f / 2.2f));
}

}  // namespace

// Offscreen targets are drawn upside down (see GlTarget): the picture is turned over on clip-space
// y, which also turns the winding of front faces.
// The scene's passes. Targets are drawn turned over (see kTurnOver), so front faces wind clockwise.
constexpr GlPassState kSolids{.depthTest = true, .cullBackFaces = true, .frontFace = GL_CW};
constexpr GlPassState kSolidsBlendedEdges{
    .depthTest = true, .cullBackFaces = true, .frontFace = GL_CW, .blend = kBlendOver};
// Shadows darken the bed they lie on, multiplying its colour, and hide nothing.
constexpr GlPassState kShadows{.depthTest = true,
                               .depthWrite = false,
                               .frontFace = GL_CW,
                               .blend = GlBlend{GL_DST_COLOR, GL_ZERO, GL_DST_COLOR, GL_ZERO},
                               .pullTowardsCamera = true};
constexpr GlPassState kLines{.depthTest = true, .depthWrite = false, .frontFace = GL_CW, .blend = kBlendOver};

const glm::mat4 kTurnOver =
    glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, -1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));

class GlRenderer::Impl {
public:
    RendererOptions options;
    std::unique_ptr<GlDriverLog> driverLog;  // first made, last gone: it hears every other object's end
    GlLitPrograms litPrograms;               // meshes and traced balls, by the lights of the frame
    std::unique_ptr<GlProgram> shadowProgram, lineProgram, screenProgram;
    std::unique_ptr<GlTextureStore> textures;
    std::unique_ptr<GlFontAtlas> font;
    std::unique_ptr<GlScreenLayer> screen;
    std::unique_ptr<GlBloom> bloom;  // made when first asked for: its programs cost memory in the driver
    bool bloomFailed = false;
    std::vector<std::unique_ptr<GlMesh>> meshes;
    std::vector<Material> materials;
    // `cache` holds the still layer, `work` is the cache plus what moves, copied to the window each
    // frame; `work` draws with the cache's depth, which `depthBand` keeps whole under what moves.
    // With MSAA the still layer is drawn in bands across the picture, each into `stillSamples`,
    // resolved into `stillBand` and copied into its place in the cache; both are freed once the
    // cache is whole.
    GlTarget cache, stillSamples, stillBand, work, depthBand;
    GlTarget coarse;  // the still layer, smaller, while the camera moves
    std::vector<float> cachedSignature, shownSignature;
    ScreenRegion shownRegion;  // where the moving things of the picture in `work` are
    bool cacheEnabled = true;
    bool cacheValid = false;
    bool cacheCoarse = false;  // the cache holds a stretched smaller still layer
    bool workValid = false;
    bool bloomValid = false;
    bool scissorMoving = false;  // moving things are drawn inside the scissor of a depth band
    GlVertexArray quadVao, lineVao;
    GlBuffer quadVbo, lineVbo;
    int maxSamples = 0;
    glm::ivec2 lastSize{0};
    glm::vec2 fragOrigin{0.0f};  // where the target drawn into lies in the picture of `lastSize`
    glm::mat4 viewProjection{1.0f};
    std::vector<LineVertex> lineVertices;
    FrameInfo info;
    bool fontReported = false;
    std::string targetReported;  // the last incomplete target reported, so a line is said once
    bool timing = false;
    std::chrono::steady_clock::time_point passStart;

    // True when `target` can be drawn into; else its problem is reported, once while it lasts.
    bool usable(const GlTarget& target) {
        if (target.complete()) return true;
        if (target.problem() != targetReported && options.report)
            options.report(target.problem() + "; drawn without it");
        targetReported = target.problem();
        return false;
    }

    void mark(const char* pass) {
        if (!timing) return;
        glFinish();
        const auto now = std::chrono::steady_clock::now();
        info.passMs.emplace_back(pass, std::chrono::duration<double, std::milli>(now - passStart).count());
        passStart = now;
    }

    void setLighting(GlProgram& p, const RenderScene& s) {
        p.set("uViewProjection", viewProjection);
        p.set("uEye", s.camera.position);
        setLightUniforms(p, s.lights);
        p.set("uFog", s.settings.fog ? 1 : 0);
        p.set("uFogColour", s.settings.fogColour);
        p.set("uFogDensity", s.settings.fogDensity);
        p.set("uViewport", glm::vec2(lastSize));
        p.set("uFragOrigin", fragOrigin);
        p.set("uMap", 0);
    }

    bool validMesh(const MeshInstance& m) const {
        return m.mesh.value >= 1 && m.mesh.value <= meshes.size() && m.material.value >= 1 &&
               m.material.value <= materials.size();
    }

    void useMaterial(GlProgram& p, std::uint32_t id) {
        const Material& mat = materials[id - 1];
        glBindTexture(GL_TEXTURE_2D, textures->get(mat.texture, true));
        p.set("uColour", mat.colour);
        p.set("uUvScale", mat.uvScale);
        p.set("uSpecular", mat.specular);
        p.set("uShininess", mat.shininess);
        p.set("uGloss", mat.gloss);
        p.set("uSheen", mat.sheen);
        p.set("uMetal", mat.metal);
    }

    void drawMeshes(const RenderScene& s, bool statics) {
        std::vector<const MeshInstance*> list;
        for (const MeshInstance& m : s.meshes)
            if (m.isStatic == statics && validMesh(m)) list.push_back(&m);
        // Still things front to back, so that hidden pixels are rejected before shading. Moving
        // things with smoothed edges blend those edges over what is behind them: back to front.
        const bool blendEdges = !statics && s.settings.smoothEdges;
        auto distance = [&](const MeshInstance* m) {
            return glm::length(glm::vec3(m->model[3]) - s.camera.position);
        };
        // The still parts mostly share one origin: there the smaller go first, so that the room and
        // floor round the table come last and the table hides most of their pixels before shading.
        auto size = [&](const MeshInstance* m) {
            return meshes[m->mesh.value - 1]->boundingRadius() * glm::length(glm::vec3(m->model[0]));
        };
        std::sort(list.begin(), list.end(), [&](auto* a, auto* b) {
            if (blendEdges) return distance(a) > distance(b);
            if (statics && distance(a) == distance(b)) return size(a) < size(b);
            return distance(a) < distance(b);
        });
        glActiveTexture(GL_TEXTURE0);
        for (bool spheres : {false, true}) {
            std::string error;
            GlProgram* lit = litPrograms.get(spheres, s.lights.lamps.size(), s.lights.fills.size(), error);
            if (!error.empty() && options.report) options.report(error);
            if (!lit) continue;
            GlProgram& p = *lit;
            p.use();
            setLighting(p, s);
            p.set("uSmoothEdges", blendEdges ? 1 : 0);
            p.set("uPixelSlope", 2.0f / (s.camera.projection[1][1] * static_cast<float>(lastSize.y)));
            // Traced balls are quads facing the camera: nothing of them is a back face.
            GlPassState state = blendEdges ? kSolidsBlendedEdges : kSolids;
            state.cullBackFaces = !spheres;
            state.scissor = scissorMoving;
            applyPassState(state);
            if (spheres) glBindVertexArray(quadVao.id());
            std::uint32_t boundMaterial = 0;
            for (const MeshInstance* m : list) {
                const GlMesh& mesh = *meshes[m->mesh.value - 1];
                if ((mesh.sphereRadius() > 0.0f) != spheres) continue;
                if (m->material.value != boundMaterial) {
                    boundMaterial = m->material.value;
                    useMaterial(p, boundMaterial);
                }
                p.set("uModel", m->model);
                if (spheres) {
                    const float radius = mesh.sphereRadius() * glm::length(glm::vec3(m->model[0]));
                    p.set("uBall", glm::vec4(glm::vec3(m->model[3]), radius));
                    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
                } else {
                    p.set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(m->model))));
                    mesh.draw();
                }
                ++info.meshesDrawn;
            }
        }
    }

    // The ball's shadow square on the bed, as the shadow vertex shader spans it; false when the
    // mesh casts no shadow or the ball is too far above or below the bed to shade it (ShadowLimits.h).
    bool shadowSquare(const RenderScene& s, const MeshInstance& m, glm::vec4& ball, glm::vec2& lo,
                      glm::vec2& hi) const {
        if (!m.castsShadow || !validMesh(m)) return false;
        const GlMesh& mesh = *meshes[m.mesh.value - 1];
        if (mesh.sphereRadius() <= 0.0f) return false;
        const glm::vec3 c(m.model[3]);
        const float r = mesh.boundingRadius() * glm::length(glm::vec3(m.model[0]));
        const float height = c.y - kShadowPlaneY;
        if (height < 0.0f || height > kShadowReachRadii * r) return false;
        ball = glm::vec4(c, r);
        const glm::vec2 foot(c.x, c.z);
        const glm::vec3 key = shadowLamp(s.lights);
        const glm::vec2 fromKey =
            foot + (foot - glm::vec2(key.x, key.z)) * (c.y / std::max(key.y - c.y, 0.1f));
        const glm::vec3 fd = shadowFill(s.lights);
        const glm::vec2 fromFill = foot + glm::vec2(fd.x, fd.z) * (c.y / std::max(-fd.y, 0.1f));
        lo = glm::min(glm::min(foot, fromKey), fromFill) - glm::vec2(r * 2.2f);
        hi = glm::max(glm::max(foot, fromKey), fromFill) + glm::vec2(r * 2.2f);
        return true;
    }

    void drawShadows(const RenderScene& s) {
        shadowProgram->use();
        shadowProgram->set("uViewProjection", viewProjection);
        shadowProgram->set("uKeyPosition", shadowLamp(s.lights));
        shadowProgram->set("uKeyRadius", s.lights.keyRadius);
        shadowProgram->set("uFillDirection", shadowFill(s.lights));
        shadowProgram->set("uQuality", shadowQuality(s));
        applyPassState(kShadows);
        glBindVertexArray(quadVao.id());
        for (const MeshInstance& m : s.meshes) {
            glm::vec4 ball;
            glm::vec2 lo, hi;
            if (!shadowSquare(s, m, ball, lo, hi)) continue;
            shadowProgram->set("uBall", ball);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            ++info.shadowsDrawn;
        }
    }

    void buildLines(const RenderScene& s) {
        lineVertices.clear();
        for (const LineStrip& line : s.lines) {
            const std::size_t n = line.points.size();
            if (n < 2) continue;
            std::vector<float> along(n, 0.0f);
            for (std::size_t i = 1; i < n; ++i)
                along[i] = along[i - 1] + glm::length(line.points[i] - line.points[i - 1]);
            const float total = std::max(along[n - 1], 1e-6f);
            auto edge = [&](std::size_t i, float side) {
                const glm::vec3 p = line.points[i];
                const glm::vec3 dir = line.points[std::min(i + 1, n - 1)] - line.points[i == 0 ? 0 : i - 1];
                glm::vec3 across = glm::cross(dir, s.camera.position - p);
                const float len = glm::length(across);
                across = len > 1e-6f ? across / len : glm::vec3(0.0f);
                const float f = along[i] / total;
                const float width = line.startWidth + (line.endWidth - line.startWidth) * f;
                return LineVertex{p + across * (side * width * 0.5f),
                                  glm::mix(line.startColour, line.endColour, f)};
            };
            for (std::size_t i = 0; i + 1 < n; ++i) {
                const LineVertex a = edge(i, -1.0f), b = edge(i, 1.0f), c = edge(i + 1, 1.0f),
                                 d = edge(i + 1, -1.0f);
                lineVertices.insert(lineVertices.end(), {a, b, c, a, c, d});
            }
        }
    }

    void drawLines() {
        if (lineVertices.empty()) return;
        lineProgram->use();
        lineProgram->set("uViewProjection", viewProjection);
        GlPassState state = kLines;
        state.scissor = scissorMoving;
        applyPassState(state);
        glBindVertexArray(lineVao.id());
        glBindBuffer(GL_ARRAY_BUFFER, lineVbo.id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineVertices.size() * sizeof(LineVertex)),
                     lineVertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineVertices.size()));
    }

    // Where this frame's moving meshes, ball shadows and lines fall on the targets.
    ScreenRegion movingRegion(const RenderScene& s, glm::ivec2 size) const {
        ScreenRegion region(size);
        std::array<glm::vec3, 8> corners;
        for (const MeshInstance& m : s.meshes) {
            if (m.isStatic || !validMesh(m)) continue;
            const auto& box = meshes[m.mesh.value - 1]->boxCorners();
            for (std::size_t i = 0; i < box.size(); ++i)
                corners[i] = glm::vec3(m.model * glm::vec4(box[i], 1.0f));
            region.addConvex(viewProjection, corners);
        }
        for (const MeshInstance& m : s.meshes) {
            glm::vec4 ball;
            glm::vec2 lo, hi;
            if (!shadowSquare(s, m, ball, lo, hi)) continue;
            const std::array<glm::vec3, 4> square{
                glm::vec3(lo.x, kShadowPlaneY, lo.y), glm::vec3(hi.x, kShadowPlaneY, lo.y),
                glm::vec3(lo.x, kShadowPlaneY, hi.y), glm::vec3(hi.x, kShadowPlaneY, hi.y)};
            region.addConvex(viewProjection, square);
        }
        for (std::size_t i = 0; i + 6 <= lineVertices.size(); i += 6) {
            const std::array<glm::vec3, 4> quad{lineVertices[i].position, lineVertices[i + 1].position,
                                                lineVertices[i + 2].position, lineVertices[i + 5].position};
            region.addConvex(viewProjection, quad);
        }
        return region;
    }

    void reportMissingFont(const RenderScene& s) {
        if (font || s.texts.empty() || fontReported) return;
        fontReported = true;
        if (options.report)
            options.report("font " + options.fontFile.string() + ": not loaded; texts are not drawn");
    }

    // A window rectangle as it lies in the targets, which are drawn upside down, and back.
    static glm::ivec4 turnedOver(const glm::ivec4& r, glm::ivec2 size) {
        return {r.x, size.y - r.y - r.w, r.z, r.w};
    }

    void beginPass(const RenderScene& s) {
        const glm::vec3 clear = toGamma(s.settings.fog ? s.settings.fogColour : s.lights.ambient * 0.3f);
        applyPassState(kSolids);  // depth writes on, no scissor: the clear reaches every pixel
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // A band of rows of the still layer with MSAA: the viewport lies the whole picture over the
    // band's target, so that the band's pixels come out as the whole picture's.
    void drawStillBand(const RenderScene& s, glm::ivec2 size, int firstRow, int rows) {
        stillSamples.bind();
        glViewport(0, -firstRow, size.x, size.y);
        fragOrigin = glm::vec2(0.0f, static_cast<float>(firstRow));
        beginPass(s);
        drawMeshes(s, true);
        fragOrigin = glm::vec2(0.0f);
        const glm::ivec4 band(0, 0, size.x, rows);
        stillSamples.copyTo(stillBand, band, true);
        stillBand.copyTo(cache, band, true, glm::ivec2(0, firstRow));
    }

    void drawStill(const RenderScene& s, glm::ivec2 size, int samples) {
        // The coarse layer is needed again only when the camera next moves.
        coarse.release();
        if (samples > 1) {
            // Four samples a pixel of colour and depth outweigh every other target together, so
            // they are held for a band of the picture at a time, and only while it is drawn.
            const int rows = std::clamp(options.stillBandPixels / size.x, 1, size.y);
            stillSamples.ensure(glm::ivec2(size.x, rows), samples, true);
            stillBand.ensure(glm::ivec2(size.x, rows), 0, true);
            if (usable(stillSamples) && usable(stillBand)) {
                for (int row = 0; row < size.y; row += rows)
                    drawStillBand(s, size, row, std::min(rows, size.y - row));
                stillSamples.release();
                stillBand.release();
                return;
            }
            // Without its samples the still layer is drawn straight into the cache, single-sampled.
            stillSamples.release();
            stillBand.release();
            info.samples = 0;
        }
        cache.bind();
        beginPass(s);
        drawMeshes(s, true);
    }

    // The still layer of a moving camera: smaller each way, single-sampled, then its colour
    // stretched straight into `work` (the next frame draws anew either way, so the cache keeps
    // nothing of it). Its depth is not stretched: that costs more than drawing the coarse layer, so
    // what moves is drawn over it, ordered only among itself, until the camera stands still.
    glm::ivec2 coarseSize(const RenderScene& s, glm::ivec2 size) const {
        const int divisor = std::max(s.settings.movingStillDivisor, 1);
        return glm::max((size + divisor - 1) / divisor, glm::ivec2(1));
    }

    // Without a coarse target the still layer is drawn sharp while the camera moves.
    bool coarseUsable(const RenderScene& s, glm::ivec2 size) {
        coarse.ensure(coarseSize(s, size), 0, true);
        return usable(coarse);
    }

    void drawCoarseStill(const RenderScene& s, glm::ivec2 size) {
        const glm::ivec2 small = coarseSize(s, size);
        coarse.bind();
        lastSize = small;  // the shaders' pixel measures follow the target drawn into
        beginPass(s);
        drawMeshes(s, true);
        lastSize = size;
        coarse.stretchColourTo(work);
    }

    // The moving meshes and then the lines, inside the bounds of `rects`, over the still layer's
    // depth, which is as it was when they are drawn. The lines are hidden behind moving meshes, so
    // both are drawn while the band's depth holds them.
    void drawMovingOverStillDepth(const RenderScene& s, const std::vector<glm::ivec4>& rects) {
        if (rects.empty()) return;
        glm::ivec2 lo = glm::ivec2(rects.front()), hi = lo;
        for (const glm::ivec4& r : rects) {
            lo = glm::min(lo, glm::ivec2(r));
            hi = glm::max(hi, glm::ivec2(r) + glm::ivec2(r.z, r.w));
        }
        const int width = lastSize.x;
        depthBand.ensureDepthOnly(
            glm::ivec2(width, std::clamp(options.movingBandPixels / width, 1, lastSize.y)));
        if (!usable(depthBand)) {
            // Without a band the cache's depth takes what moves: the still layer is drawn anew next frame.
            drawMeshes(s, false);
            drawLines();
            cacheValid = false;
            return;
        }
        const int rows = depthBand.size().y;
        const int meshesBefore = info.meshesDrawn;
        for (int y = lo.y; y < hi.y; y += rows) {
            const glm::ivec4 band(lo.x, y, hi.x - lo.x, std::min(rows, hi.y - y));
            glDisable(GL_SCISSOR_TEST);
            work.copyDepthTo(depthBand, band, -glm::ivec2(band));
            work.bind();
            glScissor(band.x, band.y, band.z, band.w);
            scissorMoving = true;
            info.meshesDrawn = meshesBefore;  // each band draws the same meshes
            drawMeshes(s, false);
            drawLines();
            scissorMoving = false;
            glDisable(GL_SCISSOR_TEST);
            depthBand.copyDepthTo(work, glm::ivec4(0, 0, band.z, band.w), glm::ivec2(band));
        }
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
        viewProjection = kTurnOver * s.camera.projection * s.camera.view;
        const int samples = s.settings.msaaSamples > 1 ? std::min(s.settings.msaaSamples, maxSamples) : 0;
        info.samples = samples;
        const bool resized = cache.ensure(size, 0, true) | work.ensure(size, 0, false);
        if (resized) work.shareDepthOf(cache);
        // Every frame passes through these two: without them only a cleared window can be shown.
        if (!usable(cache) || !usable(work)) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            cacheValid = workValid = false;
            return;
        }
        glDisable(GL_SCISSOR_TEST);  // copies of parts of targets are plain memory copies only without it

        std::vector<float> still = staticSignature(s);
        const bool fresh = !cacheEnabled || resized || !cacheValid;
        const bool changed = fresh || still != cachedSignature;
        // Only the camera moved: the rest of the still layer's inputs are as cached.
        bool moved =
            !fresh && changed && still.size() == cachedSignature.size() &&
            std::equal(still.begin() + kCameraFloats, still.end(), cachedSignature.begin() + kCameraFloats);
        // A still layer drawn coarse while the camera moved is drawn sharp once it stands still.
        const bool stillChanged = changed || cacheCoarse;
        if (stillChanged) {
            if (moved && !coarseUsable(s, size)) moved = false;
            if (moved)
                drawCoarseStill(s, size);
            else
                drawStill(s, size, samples);
            cacheCoarse = moved;
            cachedSignature = std::move(still);
            cacheValid = true;
            info.staticLayerRedrawn = true;
            info.staticLayerCoarse = moved;
            mark("still layer");
        }

        buildLines(s);
        reportMissingFont(s);
        // The screen's layer is blended into `work` itself, only where either was drawn anew; the
        // bloom takes it out of what glows and is added under it.
        ScreenRegion screenChanged = screen->update(s.quads, s.texts, size, !cacheEnabled);
        for (const glm::ivec4& r : screenChanged.rects())
            info.screenPixelsRedrawn += static_cast<long long>(r.z) * r.w;
        mark("screen layer");
        std::vector<float> moving = movingSignature(s);
        if (stillChanged || !workValid || moving != shownSignature || !screenChanged.empty()) {
            ScreenRegion region = movingRegion(s, size);
            // Back to the still layer where moving things were and are, then draw them anew.
            // A coarse still layer is in `work` already.
            ScreenRegion restore(size);
            if (!cacheCoarse && (stillChanged || !workValid)) {
                restore.add(glm::ivec4(0, 0, size));
            } else if (!cacheCoarse) {
                restore.add(region);
                restore.add(shownRegion);
                for (const glm::ivec4& r : screenChanged.rects()) restore.add(turnedOver(r, size));
            }
            for (const glm::ivec4& r : restore.rects()) {
                cache.copyTo(work, r, false);
                info.restoredPixels += static_cast<long long>(r.z) * r.w;
            }
            mark("restore");
            work.bind();
            applyPassState(kSolids);
            // A coarse still layer has no depth: the cache's is drawn anew once the camera stops.
            if (cacheCoarse) glClear(GL_DEPTH_BUFFER_BIT);
            drawShadows(s);
            mark("shadows");
            if (cacheCoarse) {
                drawMeshes(s, false);
                drawLines();
            } else {
                drawMovingOverStillDepth(s, region.rects());
            }
            mark("moving meshes and lines");
            std::vector<glm::ivec4> where;
            if (cacheCoarse) {
                where.emplace_back(0, 0, size);
            } else {
                for (const glm::ivec4& r : restore.rects()) where.push_back(turnedOver(r, size));
            }
            work.bind();
            screen->blend(where, size);
            mark("screen");
            shownRegion = std::move(region);
            shownSignature = std::move(moving);
            workValid = true;
            bloomValid = false;
            info.sceneRedrawn = true;
        }
        if (s.settings.bloom && !bloom && !bloomFailed) makeBloom();
        if (s.settings.bloom && bloom && !bloomValid) {
            bloom->update(work.colourTexture(), screen->texture(), size);
            bloomValid = true;
            mark("bloom");
        }
        work.presentToWindow(size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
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
    if (major * 10 + minor < kGlVersionNeeded) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        error = std::string(kGlNeededName) + " is needed, this driver offers " + (version ? version : "none");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->options = std::move(options);
    impl->driverLog = std::make_unique<GlDriverLog>(impl->options.report);
    auto program = [&](const char* name, const char* vs, const char* fs) {
        auto p = std::make_unique<GlProgram>(name, vs, fs, error);
        return p;
    };
    // The lit programs of the usual set-up, a lamp and a fill, at once: a driver that cannot build
    // them cannot draw.
    for (bool spheres : {false, true}) impl->litPrograms.get(spheres, 1, 1, error);
    impl->shadowProgram = program("ball shadow", shaders::kShadowVertex, shaders::kShadowFragment);
    impl->lineProgram = program("line", shaders::kLineVertex, shaders::kLineFragment);
    impl->screenProgram = program("screen", shaders::kScreenVertex, shaders::kScreenFragment);
    if (!error.empty()) return nullptr;

    impl->textures = std::make_unique<GlTextureStore>(impl->options.textureDir, impl->options.report);
    std::string fontError;
    impl->font = std::make_unique<GlFontAtlas>(impl->options.fontFile, fontError);
    if (!impl->font->valid()) {
        impl->font.reset();
        if (impl->options.report) impl->options.report(fontError);
        impl->fontReported = true;
    }
    impl->screen = std::make_unique<GlScreenLayer>(*impl->screenProgram, *impl->textures, impl->font.get());
    glGetIntegerv(GL_MAX_SAMPLES, &impl->maxSamples);

    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    impl->quadVao = GlVertexArray::make();
    impl->quadVbo = GlBuffer::make();
    glBindVertexArray(impl->quadVao.id());
    glBindBuffer(GL_ARRAY_BUFFER, impl->quadVbo.id());
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    impl->lineVao = GlVertexArray::make();
    impl->lineVbo = GlBuffer::make();
    glBindVertexArray(impl->lineVao.id());
    glBindBuffer(GL_ARRAY_BUFFER, impl->lineVbo.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, colour)));

    glBindVertexArray(0);
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {
}
GlRenderer::~GlRenderer() = default;

MeshId GlRenderer::addMesh(const MeshData& mesh) {
    m_impl->meshes.push_back(std::make_unique<GlMesh>(mesh));
    return MeshId{static_cast<std::uint32_t>(m_impl->meshes.size())};
}

MaterialId GlRenderer::addMaterial(const Material& material) {
    m_impl->materials.push_back(material);
    return MaterialId{static_cast<std::uint32_t>(m_impl->materials.size())};
}

void GlRenderer::draw(const RenderScene& scene) {
    m_impl->draw(scene);
}

void GlRenderer::setStaticCacheEnabled(bool enabled) {
    m_impl->cacheEnabled = enabled;
    m_impl->cacheValid = false;
    m_impl->workValid = false;
}

void GlRenderer::setPassTiming(bool enabled) {
    m_impl->timing = enabled;
}

const FrameInfo& GlRenderer::lastFrame() const {
    return m_impl->info;
}

Image GlRenderer::readFrame() const {
    Image image;
    image.width = m_impl->lastSize.x;
    image.height = m_impl->lastSize.y;
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom row first; pictures are stored top row first.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* a = image.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = image.rgba.data() + static_cast<std::size_t>(image.height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace Baizora::render
