#pragma once
// The cached still layer and the picture made on it each frame. The still meshes are drawn into a
// cache, sharp (with MSAA in bands) or, while only the camera moves, smaller and stretched (or
// whole without MSAA, as the options say); each frame the picture takes the cache back where
// moving things were or are, and what moves is drawn over the cache's depth. The renderer orders
// these steps between its other passes.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderScene.h"
#include "engine/render/ScreenRegion.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlScenePasses.h"
#include "engine/render/gl/GlTarget.h"

namespace Baizora::render {

class GlStillLayer {
public:
    GlStillLayer(GlScenePasses& passes, const RendererOptions& options);

    // Off: every frame draws everything anew.
    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }

    // Sizes the cache and the picture to `size`. False, with the problem reported, when either
    // cannot be drawn into: then only a cleared window can be shown.
    bool prepare(glm::ivec2 size);
    // Draws the still layer anew when what it depends on has changed, or when it was drawn coarse
    // and the camera has come to rest (`othersUnchanged`: nothing else of the picture changed in
    // this frame); true if it was drawn.
    bool update(const RenderScene& scene, glm::ivec2 size, int samples, bool othersUnchanged,
                FrameInfo& info);
    // True when there is a picture and its moving things are drawn as `moving` says (see
    // movingSignature).
    bool shows(const std::vector<float>& moving) const;

    // Takes the still layer back into the picture where the moving things of `region` are and
    // the last picture's were, and under the screen's pictures and texts drawn anew; the whole
    // picture when the still layer was drawn anew (a coarse one is in the picture already).
    // Returns where the screen's layer is to be blended again, in window rectangles.
    std::vector<glm::ivec4> restore(const ScreenRegion& region, ScreenRegion& screenChanged,
                                    bool stillChanged, glm::ivec2 size, FrameInfo& info);
    // Binds the picture for what moves.
    void beginMoving();
    // The moving meshes and then the lines, inside the bounds of `rects`.
    void drawMoving(const RenderScene& scene, const std::vector<glm::ivec4>& rects, FrameInfo& info);
    // The picture now shows `region`'s moving things, drawn as `moving` says.
    void shown(ScreenRegion region, std::vector<float> moving);

    // The picture, upside down like every target, copied to the window each frame.
    const GlTarget& picture() const { return m_work; }

private:
    bool usable(const GlTarget& target);
    void drawStillBand(const RenderScene& s, glm::ivec2 size, int firstRow, int rows, FrameInfo& info);
    void drawStill(const RenderScene& s, glm::ivec2 size, int samples, FrameInfo& info);
    glm::ivec2 coarseSize(const RenderScene& s, glm::ivec2 size) const;
    bool coarseUsable(const RenderScene& s, glm::ivec2 size);
    void drawCoarseStill(const RenderScene& s, glm::ivec2 size, FrameInfo& info);
    void drawMovingOverStillDepth(const RenderScene& s, const std::vector<glm::ivec4>& rects,
                                  FrameInfo& info);

    GlScenePasses& m_passes;
    const RendererOptions& m_options;
    // `cache` holds the still layer, `work` is the cache plus what moves, copied to the window each
    // frame; `work` draws with the cache's depth, which `depthBand` keeps whole under what moves.
    // With MSAA the still layer is drawn in bands across the picture, each into `stillSamples`,
    // resolved into `stillBand` and copied into its place in the cache; both are freed once the
    // cache is whole.
    GlTarget m_cache, m_stillSamples, m_stillBand, m_work, m_depthBand;
    GlTarget m_coarse;  // the still layer, smaller, while the camera moves
    std::vector<float> m_cachedSignature, m_shownSignature;
    ScreenRegion m_shownRegion;  // where the moving things of the picture in `work` are
    bool m_enabled = true;
    bool m_resized = false;
    bool m_cacheValid = false;
    bool m_cacheCoarse = false;     // the cache holds a stretched smaller still layer
    bool m_cacheUnsampled = false;  // the cache holds a still layer drawn without its samples
    int m_framesAtRest = 0;         // frames shown again since the camera stopped
    bool m_workValid = false;
    std::string m_targetReported;  // the last incomplete target reported, so a line is said once
};

}  // namespace Baizora::render
