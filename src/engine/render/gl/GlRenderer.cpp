#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlBloom.h"
#include "engine/render/gl/GlFontAtlas.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/render/gl/GlTextureStore.h"

namespace Baizora::render {
namespace {

struct LineVertex {
    glm::vec3 position;
    glm::vec4 colour;
};

struct ScreenVertex {
    glm::vec2 position;
    glm::vec2 uv;
};

// Everything the cached still layer depends on, flattened so that "unchanged" is one comparison.
std::vector<float> staticSignature(const RenderScene& scene) {
    std::vector<float> s;
    auto put = [&](const float* p, std::size_t n) { s.insert(s.end(), p, p + n); };
    put(&scene.camera.view[0][0], 16);
    put(&scene.camera.projection[0][0], 16);
    put(&scene.camera.position[0], 3);
    s.push_back(static_cast<float>(scene.camera.viewportSize.x));
    s.push_back(static_cast<float>(scene.camera.viewportSize.y));
    const LightSetup& l = scene.lights;
    for (const glm::vec3* v : {&l.keyPosition, &l.keyColour, &l.fillDirection, &l.fillColour, &l.ambient})
        put(&(*v)[0], 3);
    s.push_back(l.keyPoolRadius);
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

glm::vec3 toGamma(glm::vec3 linear) {
    return glm::pow(glm::max(linear, glm::vec3(0.0f)), glm::vec3(1.0f / 2.2f));
}

}  // namespace

class GlRenderer::Impl {
public:
    RendererOptions options;
    std::unique_ptr<GlProgram> meshProgram, shadowProgram, lineProgram, screenProgram;
    std::unique_ptr<GlTextureStore> textures;
    std::unique_ptr<GlFontAtlas> font;
    std::unique_ptr<GlBloom> bloom;
    std::vector<std::unique_ptr<GlMesh>> meshes;
    std::vector<Material> materials;
    GlTarget cache, scene, resolve;
    std::vector<float> cachedSignature;
    bool cacheEnabled = true;
    bool cacheValid = false;
    GLuint shadowVao = 0, shadowVbo = 0, lineVao = 0, lineVbo = 0, screenVao = 0, screenVbo = 0;
    int maxSamples = 0;
    glm::ivec2 lastSize{0};
    FrameInfo info;
    bool fontReported = false;

    ~Impl() {
        glDeleteBuffers(1, &shadowVbo);
        glDeleteBuffers(1, &lineVbo);
        glDeleteBuffers(1, &screenVbo);
        glDeleteVertexArrays(1, &shadowVao);
        glDeleteVertexArrays(1, &lineVao);
        glDeleteVertexArrays(1, &screenVao);
    }

    void setCamera(GlProgram& p, const RenderScene& s) {
        p.set("uViewProjection", s.camera.projection * s.camera.view);
    }

    void setLighting(GlProgram& p, const RenderScene& s) {
        setCamera(p, s);
        p.set("uEye", s.camera.position);
        p.set("uKeyPosition", s.lights.keyPosition);
        p.set("uKeyColour", s.lights.keyColour);
        p.set("uKeyPool", s.lights.keyPoolRadius);
        p.set("uFillDirection", glm::normalize(s.lights.fillDirection));
        p.set("uFillColour", s.lights.fillColour);
        p.set("uAmbient", s.lights.ambient);
        p.set("uFog", s.settings.fog ? 1 : 0);
        p.set("uFogColour", s.settings.fogColour);
        p.set("uFogDensity", s.settings.fogDensity);
        p.set("uMap", 0);
    }

    bool validMesh(const MeshInstance& m) const {
        return m.mesh.value >= 1 && m.mesh.value <= meshes.size() && m.material.value >= 1 &&
               m.material.value <= materials.size();
    }

    void drawMeshes(const RenderScene& s, bool statics) {
        std::vector<const MeshInstance*> list;
        for (const MeshInstance& m : s.meshes)
            if (m.isStatic == statics && validMesh(m)) list.push_back(&m);
        // Front to back: hidden pixels are rejected before shading.
        auto distance = [&](const MeshInstance* m) {
            return glm::length(glm::vec3(m->model[3]) - s.camera.position);
        };
        std::sort(list.begin(), list.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
        meshProgram->use();
        setLighting(*meshProgram, s);
        glActiveTexture(GL_TEXTURE0);
        std::uint32_t boundMaterial = 0;
        for (const MeshInstance* m : list) {
            if (m->material.value != boundMaterial) {
                boundMaterial = m->material.value;
                const Material& mat = materials[boundMaterial - 1];
                glBindTexture(GL_TEXTURE_2D, textures->get(mat.texture, true));
                meshProgram->set("uColour", mat.colour);
                meshProgram->set("uUvScale", mat.uvScale);
                meshProgram->set("uSpecular", mat.specular);
                meshProgram->set("uShininess", mat.shininess);
                meshProgram->set("uGloss", mat.gloss);
                meshProgram->set("uSheen", mat.sheen);
            }
            meshProgram->set("uModel", m->model);
            meshProgram->set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(m->model))));
            meshes[m->mesh.value - 1]->draw();
            ++info.meshesDrawn;
        }
    }

    void drawShadows(const RenderScene& s) {
        shadowProgram->use();
        setCamera(*shadowProgram, s);
        shadowProgram->set("uKeyPosition", s.lights.keyPosition);
        shadowProgram->set("uKeyRadius", s.lights.keyRadius);
        shadowProgram->set("uFillDirection", glm::normalize(s.lights.fillDirection));
        shadowProgram->set("uQuality", std::clamp(s.settings.shadowQuality, 0, 2));
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-2.0f, -2.0f);
        glBindVertexArray(shadowVao);
        for (const MeshInstance& m : s.meshes) {
            if (!m.castsShadow || !validMesh(m)) continue;
            const glm::vec3 centre(m.model[3]);
            const float radius =
                meshes[m.mesh.value - 1]->boundingRadius() * glm::length(glm::vec3(m.model[0]));
            if (centre.y < 0.0f || centre.y > 6.0f * radius) continue;
            shadowProgram->set("uBall", glm::vec4(centre, radius));
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            ++info.shadowsDrawn;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    void drawLines(const RenderScene& s) {
        std::vector<LineVertex> verts;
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
                verts.insert(verts.end(), {a, b, c, a, c, d});
            }
        }
        if (verts.empty()) return;
        lineProgram->use();
        setCamera(*lineProgram, s);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(lineVao);
        glBindBuffer(GL_ARRAY_BUFFER, lineVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(LineVertex)),
                     verts.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    void drawScreenQuad(const std::vector<ScreenVertex>& v, GLuint texture, const glm::vec4& tint,
                        bool text) {
        glBindTexture(GL_TEXTURE_2D, texture);
        screenProgram->set("uTint", tint);
        screenProgram->set("uText", text ? 1 : 0);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(ScreenVertex)), v.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size()));
    }

    static void addRect(std::vector<ScreenVertex>& v, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0,
                        glm::vec2 uv1) {
        v.insert(v.end(), {{p0, uv0},
                           {{p1.x, p0.y}, {uv1.x, uv0.y}},
                           {p1, uv1},
                           {p0, uv0},
                           {p1, uv1},
                           {{p0.x, p1.y}, {uv0.x, uv1.y}}});
    }

    void drawScreen(const RenderScene& s, glm::ivec2 size) {
        if (s.quads.empty() && s.texts.empty()) return;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        screenProgram->use();
        screenProgram->set("uScreen", glm::vec2(size));
        screenProgram->set("uMap", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(screenVao);
        glBindBuffer(GL_ARRAY_BUFFER, screenVbo);
        std::vector<ScreenVertex> v;
        for (const ScreenQuad& q : s.quads) {
            v.clear();
            // Pictures are stored top row first: flip v so they stand upright.
            addRect(v, {q.rect.x, q.rect.y}, {q.rect.x + q.rect.z, q.rect.y + q.rect.w}, {0.0f, 1.0f},
                    {1.0f, 0.0f});
            drawScreenQuad(v, textures->get(q.texture, false), q.tint, false);
        }
        if (!font && !s.texts.empty() && !fontReported) {
            fontReported = true;
            if (options.report)
                options.report("font " + options.fontFile.string() + ": not loaded; texts are not drawn");
        }
        for (const ScreenText& t : s.texts) {
            if (!font || t.text.empty()) continue;
            glm::vec2 origin = t.position;
            if (t.align != TextAlign::Left) {
                const float w = font->width(t.text, t.pixelHeight);
                origin.x -= t.align == TextAlign::Centre ? w * 0.5f : w;
            }
            std::vector<GlyphQuad> glyphs;
            const GLuint atlas = font->layout(t.text, t.pixelHeight, origin, glyphs);
            v.clear();
            for (const GlyphQuad& g : glyphs) addRect(v, g.p0, g.p1, g.uv0, g.uv1);
            drawScreenQuad(v, atlas, t.colour, true);
        }
        glDisable(GL_BLEND);
    }

    void beginPass(const RenderScene& s) {
        const glm::vec3 clear = toGamma(s.settings.fog ? s.settings.fogColour : s.lights.ambient * 0.3f);
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }

    void draw(const RenderScene& s) {
        info = FrameInfo{};
        const glm::ivec2 size = glm::max(s.camera.viewportSize, glm::ivec2(1));
        lastSize = size;
        const int samples = s.settings.msaaSamples > 1 ? std::min(s.settings.msaaSamples, maxSamples) : 0;
        info.samples = samples;
        scene.ensure(size, samples, true);

        if (cacheEnabled) {
            const bool resized = cache.ensure(size, samples, true);
            std::vector<float> signature = staticSignature(s);
            if (resized || !cacheValid || signature != cachedSignature) {
                cache.bind();
                beginPass(s);
                drawMeshes(s, true);
                cachedSignature = std::move(signature);
                cacheValid = true;
                info.staticLayerRedrawn = true;
            }
            cache.blitTo(scene.framebuffer(), size, true);
            scene.bind();
            glEnable(GL_DEPTH_TEST);
            glEnable(GL_CULL_FACE);
        } else {
            scene.bind();
            beginPass(s);
            drawMeshes(s, true);
            info.staticLayerRedrawn = true;
        }
        drawShadows(s);
        drawMeshes(s, false);
        drawLines(s);

        if (s.settings.bloom && bloom) {
            GLuint sceneTexture = scene.colourTexture();
            if (samples > 1) {
                resolve.ensure(size, 0, false);
                scene.blitTo(resolve.framebuffer(), size, false);
                sceneTexture = resolve.colourTexture();
            }
            bloom->apply(sceneTexture, size, 0);
        } else {
            scene.blitTo(0, size, false);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        drawScreen(s, size);
        glBindVertexArray(0);
    }
};

std::unique_ptr<GlRenderer> GlRenderer::create(RendererOptions options, std::string& error) {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major * 10 + minor < 33) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        error = std::string("OpenGL 3.3 is needed, this driver offers ") + (version ? version : "none");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->options = std::move(options);
    auto program = [&](const char* name, const char* vs, const char* fs) {
        auto p = std::make_unique<GlProgram>(name, vs, fs, error);
        return p;
    };
    impl->meshProgram = program("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
    impl->shadowProgram = program("ball shadow", shaders::kShadowVertex, shaders::kShadowFragment);
    impl->lineProgram = program("line", shaders::kLineVertex, shaders::kLineFragment);
    impl->screenProgram = program("screen", shaders::kScreenVertex, shaders::kScreenFragment);
    impl->bloom = std::make_unique<GlBloom>(error);
    if (!error.empty()) return nullptr;

    impl->textures = std::make_unique<GlTextureStore>(impl->options.textureDir, impl->options.report);
    std::string fontError;
    impl->font = std::make_unique<GlFontAtlas>(impl->options.fontFile, fontError);
    if (!impl->font->valid()) {
        impl->font.reset();
        if (impl->options.report) impl->options.report(fontError);
        impl->fontReported = true;
    }
    glGetIntegerv(GL_MAX_SAMPLES, &impl->maxSamples);

    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &impl->shadowVao);
    glGenBuffers(1, &impl->shadowVbo);
    glBindVertexArray(impl->shadowVao);
    glBindBuffer(GL_ARRAY_BUFFER, impl->shadowVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    glGenVertexArrays(1, &impl->lineVao);
    glGenBuffers(1, &impl->lineVbo);
    glBindVertexArray(impl->lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, impl->lineVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, colour)));

    glGenVertexArrays(1, &impl->screenVao);
    glGenBuffers(1, &impl->screenVbo);
    glBindVertexArray(impl->screenVao);
    glBindBuffer(GL_ARRAY_BUFFER, impl->screenVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex),
                          reinterpret_cast<const void*>(offsetof(ScreenVertex, uv)));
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
