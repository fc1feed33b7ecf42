#include "engine/render/gl/GlStillLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlSceneSignatures.h"

namespace Baizora::render {
namespace {

// A window rectangle as it lies in the targets, which are drawn upside down, and back.
glm::ivec4 turnedOver(const glm::ivec4& r, glm::ivec2 size) {
    return {r.x, size.y - r.y - r.w, r.z, r.w};
}

}  // namespace

GlStillLayer::GlStillLayer(GlScenePasses& passes, const RendererOptions& options)
    : m_passes(passes), m_options(options) {
}

void GlStillLayer::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_cacheValid = false;
    m_workValid = false;
}

// True when `target` can be drawn into; else its problem is reported, once while it lasts.
bool GlStillLayer::usable(const GlTarget& target) {
    if (target.complete()) return true;
    if (target.problem() != m_targetReported && m_options.report)
        m_options.report(target.problem() + "; drawn without it");
    m_targetReported = target.problem();
    return false;
}

bool GlStillLayer::prepare(glm::ivec2 size) {
    m_resized = m_cache.ensure(size, 0, true) | m_work.ensure(size, 0, false);
    if (m_resized) m_work.shareDepthOf(m_cache);
    if (!usable(m_cache) || !usable(m_work)) {
        m_cacheValid = m_workValid = false;
        return false;
    }
    glDisable(GL_SCISSOR_TEST);  // copies of parts of targets are plain memory copies only without it
    return true;
}

bool GlStillLayer::update(const RenderScene& s, glm::ivec2 size, int samples, bool othersUnchanged,
                          FrameInfo& info) {
    std::vector<float> still = staticSignature(s);
    const bool fresh = !m_enabled || m_resized || !m_cacheValid;
    const bool changed = fresh || still != m_cachedSignature;
    // Only the camera moved: the rest of the still layer's inputs are as cached.
    const bool moved = !fresh && changed && sameButCamera(still, m_cachedSignature);
    // A still layer drawn coarse or single-sampled while the camera moved is drawn sharp once it
    // has stood still a few frames, or at once when something else is to be drawn over it.
    const bool rough = m_cacheCoarse || m_cacheUnsampled;
    if (!changed && rough && othersUnchanged && ++m_framesAtRest < m_options.framesAtRestBeforeSharp)
        return false;
    if (!changed && !rough) return false;
    m_framesAtRest = 0;
    const bool coarse = moved && m_options.coarseWhileMoving && coarseUsable(s, size);
    if (coarse) {
        drawCoarseStill(s, size, info);
    } else {
        const int drawn = moved ? 0 : samples;
        if (drawn != samples) info.samples = 0;
        drawStill(s, size, drawn, info);
    }
    m_cacheCoarse = coarse;
    m_cacheUnsampled = moved && !coarse && samples > 1;
    m_cachedSignature = std::move(still);
    m_cacheValid = true;
    info.staticLayerRedrawn = true;
    info.staticLayerCoarse = coarse;
    return true;
}

bool GlStillLayer::shows(const std::vector<float>& moving) const {
    return m_workValid && moving == m_shownSignature;
}

// A band of rows of the still layer with MSAA: the viewport lies the whole picture over the
// band's target, so that the band's pixels come out as the whole picture's.
void GlStillLayer::drawStillBand(const RenderScene& s, glm::ivec2 size, int firstRow, int rows,
                                 FrameInfo& info) {
    m_stillSamples.bind();
    glViewport(0, -firstRow, size.x, size.y);
    m_passes.setTarget(size, glm::vec2(0.0f, static_cast<float>(firstRow)));
    m_passes.clear(s);
    info.meshesDrawn += m_passes.drawMeshes(s, true);
    m_passes.setTarget(size);
    const glm::ivec4 band(0, 0, size.x, rows);
    m_stillSamples.copyTo(m_stillBand, band, true);
    m_stillBand.copyTo(m_cache, band, true, glm::ivec2(0, firstRow));
}

void GlStillLayer::drawStill(const RenderScene& s, glm::ivec2 size, int samples, FrameInfo& info) {
    // The coarse layer is needed again only when the camera next moves.
    m_coarse.release();
    if (samples > 1) {
        // Four samples a pixel of colour and depth outweigh every other target together, so
        // they are held for a band of the picture at a time, and only while it is drawn.
        const int rows = std::clamp(m_options.stillBandPixels / size.x, 1, size.y);
        m_stillSamples.ensure(glm::ivec2(size.x, rows), samples, true);
        m_stillBand.ensure(glm::ivec2(size.x, rows), 0, true);
        if (usable(m_stillSamples) && usable(m_stillBand)) {
            for (int row = 0; row < size.y; row += rows)
                drawStillBand(s, size, row, std::min(rows, size.y - row), info);
            m_stillSamples.release();
            m_stillBand.release();
            return;
        }
        // Without its samples the still layer is drawn straight into the cache, single-sampled.
        m_stillSamples.release();
        m_stillBand.release();
        info.samples = 0;
    }
    m_cache.bind();
    m_passes.clear(s);
    info.meshesDrawn += m_passes.drawMeshes(s, true);
}

// The still layer of a moving camera: smaller each way, single-sampled, then its colour
// stretched straight into `work` (the next frame draws anew either way, so the cache keeps
// nothing of it). Its depth is not stretched: that costs more than drawing the coarse layer, so
// what moves is drawn over it, ordered only among itself, until the camera stands still.
glm::ivec2 GlStillLayer::coarseSize(const RenderScene& s, glm::ivec2 size) const {
    const double pixels = static_cast<double>(size.x) * size.y;
    const double budget = std::max(s.settings.movingStillPixels, 1);
    const int divisor = std::max(2, static_cast<int>(std::ceil(std::sqrt(pixels / budget) - 1e-9)));
    return glm::max((size + divisor - 1) / divisor, glm::ivec2(1));
}

// Without a coarse target the still layer is drawn sharp while the camera moves.
bool GlStillLayer::coarseUsable(const RenderScene& s, glm::ivec2 size) {
    m_coarse.ensure(coarseSize(s, size), 0, true);
    return usable(m_coarse);
}

void GlStillLayer::drawCoarseStill(const RenderScene& s, glm::ivec2 size, FrameInfo& info) {
    const glm::ivec2 small = coarseSize(s, size);
    m_coarse.bind();
    m_passes.setTarget(small);  // the shaders' pixel measures follow the target drawn into
    m_passes.clear(s);
    info.meshesDrawn += m_passes.drawMeshes(s, true);
    m_passes.setTarget(size);
    m_coarse.stretchColourTo(m_work);
}

std::vector<glm::ivec4> GlStillLayer::restore(const ScreenRegion& region, ScreenRegion& screenChanged,
                                              bool stillChanged, glm::ivec2 size, FrameInfo& info) {
    // A coarse still layer is in `work` already.
    ScreenRegion restore(size);
    if (!m_cacheCoarse && (stillChanged || !m_workValid)) {
        restore.add(glm::ivec4(0, 0, size));
    } else if (!m_cacheCoarse) {
        restore.add(region);
        restore.add(m_shownRegion);
        for (const glm::ivec4& r : screenChanged.rects()) restore.add(turnedOver(r, size));
    }
    for (const glm::ivec4& r : restore.rects()) {
        m_cache.copyTo(m_work, r, false);
        info.restoredPixels += static_cast<long long>(r.z) * r.w;
    }
    std::vector<glm::ivec4> where;
    if (m_cacheCoarse) {
        where.emplace_back(0, 0, size);
    } else {
        for (const glm::ivec4& r : restore.rects()) where.push_back(turnedOver(r, size));
    }
    return where;
}

void GlStillLayer::beginMoving() {
    m_work.bind();
    // A coarse still layer has no depth: the cache's is drawn anew once the camera stops.
    m_passes.beginMoving(m_cacheCoarse);
}

void GlStillLayer::drawMoving(const RenderScene& s, const std::vector<glm::ivec4>& rects, FrameInfo& info) {
    if (m_cacheCoarse) {
        info.meshesDrawn += m_passes.drawMeshes(s, false);
        m_passes.drawLines();
    } else {
        drawMovingOverStillDepth(s, rects, info);
    }
}

// What moves over the still layer's depth, which is as it was when they are drawn. The lines are
// hidden behind moving meshes, so both are drawn while the band's depth holds them.
void GlStillLayer::drawMovingOverStillDepth(const RenderScene& s, const std::vector<glm::ivec4>& rects,
                                            FrameInfo& info) {
    if (rects.empty()) return;
    glm::ivec2 lo = glm::ivec2(rects.front()), hi = lo;
    for (const glm::ivec4& r : rects) {
        lo = glm::min(lo, glm::ivec2(r));
        hi = glm::max(hi, glm::ivec2(r) + glm::ivec2(r.z, r.w));
    }
    const glm::ivec2 size = m_work.size();
    m_depthBand.ensureDepthOnly(
        glm::ivec2(size.x, std::clamp(m_options.movingBandPixels / size.x, 1, size.y)));
    if (!usable(m_depthBand)) {
        // Without a band the cache's depth takes what moves: the still layer is drawn anew next frame.
        info.meshesDrawn += m_passes.drawMeshes(s, false);
        m_passes.drawLines();
        m_cacheValid = false;
        return;
    }
    const int rows = m_depthBand.size().y;
    const int meshesBefore = info.meshesDrawn;
    for (int y = lo.y; y < hi.y; y += rows) {
        const glm::ivec4 band(lo.x, y, hi.x - lo.x, std::min(rows, hi.y - y));
        glDisable(GL_SCISSOR_TEST);
        m_work.copyDepthTo(m_depthBand, band, -glm::ivec2(band));
        m_work.bind();
        glScissor(band.x, band.y, band.z, band.w);
        m_passes.setScissor(true);
        info.meshesDrawn = meshesBefore + m_passes.drawMeshes(s, false);  // each band draws the same meshes
        m_passes.drawLines();
        m_passes.setScissor(false);
        glDisable(GL_SCISSOR_TEST);
        m_depthBand.copyDepthTo(m_work, glm::ivec4(0, 0, band.z, band.w), glm::ivec2(band));
    }
}

void GlStillLayer::shown(ScreenRegion region, std::vector<float> moving) {
    m_shownRegion = std::move(region);
    m_shownSignature = std::move(moving);
    m_workValid = true;
}

}  // namespace Baizora::render
