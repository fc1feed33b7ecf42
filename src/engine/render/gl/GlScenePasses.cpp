#include "engine/render/gl/GlScenePasses.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/ShadowLimits.h"
#include "engine/render/gl/GlLights.h"
#include "engine/render/gl/GlPassState.h"
#include "engine/render/gl/GlShaders.h"

namespace Baizora::render {
namespace {

// Offscreen targets are drawn upside down (see GlTarget): the picture is turned over on clip-space
// y, which also turns the winding of front faces, so front faces wind clockwise.
constexpr GlPassState kSolids{.depthTest = true, .cullBackFaces = true, .frontFace = GL_CW};
constexpr GlPassState kSolidsBlendedEdges{
    .depthTest = true, .cullBackFaces = true, .frontFace = GL_CW, .blend = kBlendOver};
// Shadows darken the bed they lie on, multiplying its colour, and hide nothing.
constexpr GlPassState kShadows{.depthTest = true,
                               .depthWrite = false,
                               .frontFace = GL_CW,
                               .blend = GlBlend{GL_DST_COLOR, GL_ZERO, GL_DST_COLOR, GL_ZERO},
                               .pullTowardsCamera = true};

const glm::mat4 kTurnOver =
    glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, -1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));

glm::vec3 toGamma(glm::vec3 linear) {
    return glm::pow(glm::max(linear, glm::vec3(0.0f)), glm::vec3(1.0f / 2.2f));
}

// The lit programs of the usual set-up, a lamp and a fill, at once: a driver that cannot build
// them cannot draw.
GlLitPrograms usualLitPrograms(std::string& error) {
    GlLitPrograms programs;
    for (bool spheres : {false, true}) programs.get(spheres, 1, 1, error);
    return programs;
}

}  // namespace

GlScenePasses::GlScenePasses(GlTextureStore& textures, Report report, std::string& error)
    : m_textures(textures),
      m_report(std::move(report)),
      m_litPrograms(usualLitPrograms(error)),
      m_shadowProgram(std::make_unique<GlProgram>("ball shadow", shaders::kShadowVertex,
                                                  shaders::kShadowFragment, error)),
      m_lines(error),
      m_quadVao(GlVertexArray::make()),
      m_quadVbo(GlBuffer::make()) {
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glBindVertexArray(m_quadVao.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo.id());
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

MeshId GlScenePasses::addMesh(const MeshData& mesh) {
    m_meshes.push_back(std::make_unique<GlMesh>(mesh));
    return MeshId{static_cast<std::uint32_t>(m_meshes.size())};
}

MaterialId GlScenePasses::addMaterial(const Material& material) {
    m_materials.push_back(material);
    return MaterialId{static_cast<std::uint32_t>(m_materials.size())};
}

void GlScenePasses::beginFrame(const RenderScene& s, glm::ivec2 size) {
    m_viewProjection = kTurnOver * s.camera.projection * s.camera.view;
    setTarget(size);
}

void GlScenePasses::setTarget(glm::ivec2 size, glm::vec2 origin) {
    m_targetSize = size;
    m_fragOrigin = origin;
}

void GlScenePasses::clear(const RenderScene& s) {
    const glm::vec3 clear = toGamma(s.settings.fog ? s.settings.fogColour : s.lights.ambient * 0.3f);
    applyPassState(kSolids);  // depth writes on, no scissor: the clear reaches every pixel
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlScenePasses::beginMoving(bool clearDepth) {
    applyPassState(kSolids);
    if (clearDepth) glClear(GL_DEPTH_BUFFER_BIT);
}

void GlScenePasses::setLighting(GlProgram& p, const RenderScene& s) {
    p.set("uViewProjection", m_viewProjection);
    p.set("uEye", s.camera.position);
    setLightUniforms(p, s.lights);
    p.set("uFog", s.settings.fog ? 1 : 0);
    p.set("uFogColour", s.settings.fogColour);
    p.set("uFogDensity", s.settings.fogDensity);
    p.set("uViewport", glm::vec2(m_targetSize));
    p.set("uFragOrigin", m_fragOrigin);
    p.set("uMap", 0);
}

bool GlScenePasses::validMesh(const MeshInstance& m) const {
    return m.mesh.value >= 1 && m.mesh.value <= m_meshes.size() && m.material.value >= 1 &&
           m.material.value <= m_materials.size();
}

void GlScenePasses::useMaterial(GlProgram& p, std::uint32_t id) {
    const Material& mat = m_materials[id - 1];
    glBindTexture(GL_TEXTURE_2D, m_textures.get(mat.texture, true));
    p.set("uColour", mat.colour);
    p.set("uUvScale", mat.uvScale);
    p.set("uSpecular", mat.specular);
    p.set("uShininess", mat.shininess);
    p.set("uGloss", mat.gloss);
    p.set("uSheen", mat.sheen);
    p.set("uMetal", mat.metal);
}

int GlScenePasses::drawMeshes(const RenderScene& s, bool statics) {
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
        return m_meshes[m->mesh.value - 1]->boundingRadius() * glm::length(glm::vec3(m->model[0]));
    };
    std::sort(list.begin(), list.end(), [&](auto* a, auto* b) {
        if (blendEdges) return distance(a) > distance(b);
        if (statics && distance(a) == distance(b)) return size(a) < size(b);
        return distance(a) < distance(b);
    });
    int drawn = 0;
    glActiveTexture(GL_TEXTURE0);
    for (bool spheres : {false, true}) {
        std::string error;
        GlProgram* lit = m_litPrograms.get(spheres, s.lights.lamps.size(), s.lights.fills.size(), error);
        if (!error.empty() && m_report) m_report(error);
        if (!lit) continue;
        GlProgram& p = *lit;
        p.use();
        setLighting(p, s);
        p.set("uSmoothEdges", blendEdges ? 1 : 0);
        p.set("uPixelSlope", 2.0f / (s.camera.projection[1][1] * static_cast<float>(m_targetSize.y)));
        // Traced balls are quads facing the camera: nothing of them is a back face.
        GlPassState state = blendEdges ? kSolidsBlendedEdges : kSolids;
        state.cullBackFaces = !spheres;
        state.scissor = m_scissor;
        applyPassState(state);
        if (spheres) glBindVertexArray(m_quadVao.id());
        std::uint32_t boundMaterial = 0;
        for (const MeshInstance* m : list) {
            const GlMesh& mesh = *m_meshes[m->mesh.value - 1];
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
            ++drawn;
        }
    }
    return drawn;
}

// The ball's shadow square on the bed, as the shadow vertex shader spans it; false when the
// mesh casts no shadow or the ball is too far above or below the bed to shade it (ShadowLimits.h).
bool GlScenePasses::shadowSquare(const RenderScene& s, const MeshInstance& m, glm::vec4& ball, glm::vec2& lo,
                                 glm::vec2& hi) const {
    if (!m.castsShadow || !validMesh(m)) return false;
    const GlMesh& mesh = *m_meshes[m.mesh.value - 1];
    if (mesh.sphereRadius() <= 0.0f) return false;
    const glm::vec3 c(m.model[3]);
    const float r = mesh.boundingRadius() * glm::length(glm::vec3(m.model[0]));
    const float height = c.y - kShadowPlaneY;
    if (height < 0.0f || height > kShadowReachRadii * r) return false;
    ball = glm::vec4(c, r);
    const glm::vec2 foot(c.x, c.z);
    const glm::vec3 key = shadowLamp(s.lights);
    const glm::vec2 fromKey = foot + (foot - glm::vec2(key.x, key.z)) * (c.y / std::max(key.y - c.y, 0.1f));
    const glm::vec3 fd = shadowFill(s.lights);
    const glm::vec2 fromFill = foot + glm::vec2(fd.x, fd.z) * (c.y / std::max(-fd.y, 0.1f));
    lo = glm::min(glm::min(foot, fromKey), fromFill) - glm::vec2(r * 2.2f);
    hi = glm::max(glm::max(foot, fromKey), fromFill) + glm::vec2(r * 2.2f);
    return true;
}

int GlScenePasses::drawShadows(const RenderScene& s) {
    m_shadowProgram->use();
    m_shadowProgram->set("uViewProjection", m_viewProjection);
    m_shadowProgram->set("uKeyPosition", shadowLamp(s.lights));
    m_shadowProgram->set("uKeyRadius", s.lights.keyRadius);
    m_shadowProgram->set("uFillDirection", shadowFill(s.lights));
    m_shadowProgram->set("uQuality", shadowQuality(s));
    applyPassState(kShadows);
    glBindVertexArray(m_quadVao.id());
    int drawn = 0;
    for (const MeshInstance& m : s.meshes) {
        glm::vec4 ball;
        glm::vec2 lo, hi;
        if (!shadowSquare(s, m, ball, lo, hi)) continue;
        m_shadowProgram->set("uBall", ball);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++drawn;
    }
    return drawn;
}

ScreenRegion GlScenePasses::movingRegion(const RenderScene& s, glm::ivec2 size) const {
    ScreenRegion region(size);
    std::array<glm::vec3, 8> corners;
    for (const MeshInstance& m : s.meshes) {
        if (m.isStatic || !validMesh(m)) continue;
        const auto& box = m_meshes[m.mesh.value - 1]->boxCorners();
        for (std::size_t i = 0; i < box.size(); ++i)
            corners[i] = glm::vec3(m.model * glm::vec4(box[i], 1.0f));
        region.addConvex(m_viewProjection, corners);
    }
    for (const MeshInstance& m : s.meshes) {
        glm::vec4 ball;
        glm::vec2 lo, hi;
        if (!shadowSquare(s, m, ball, lo, hi)) continue;
        const std::array<glm::vec3, 4> square{
            glm::vec3(lo.x, kShadowPlaneY, lo.y), glm::vec3(hi.x, kShadowPlaneY, lo.y),
            glm::vec3(lo.x, kShadowPlaneY, hi.y), glm::vec3(hi.x, kShadowPlaneY, hi.y)};
        region.addConvex(m_viewProjection, square);
    }
    m_lines.addTo(region, m_viewProjection);
    return region;
}

}  // namespace Baizora::render
