#pragma once
// The screen's pictures and texts (the HUD, the menu's panels) drawn into a layer of their own that
// is kept between frames. Only where an item changed is the layer drawn again, and it is blended
// into the picture only where that picture was drawn anew. Panels cover much of the screen, and a
// software rasteriser pays for every pixel of every picture and glyph drawn, and of every blend.
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderScene.h"
#include "engine/render/ScreenRegion.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlTarget.h"

namespace Baizora::render {

class GlFontAtlas;
class GlProgram;
struct GlPassState;
class GlTextureStore;

class GlScreenLayer {
public:
    // Draws with the screen program; `font` may be null, and then texts are left out.
    GlScreenLayer(GlProgram& program, GlTextureStore& textures, GlFontAtlas* font);

    // Brings the layer up to date with `quads` and then `texts` (drawn in that order), all of it
    // when `redrawAll`. Returns where it was drawn anew, in pixels from the bottom-left.
    ScreenRegion update(const std::vector<ScreenQuad>& quads, const std::vector<ScreenText>& texts,
                        glm::ivec2 size, bool redrawAll);
    // Blends the layer over the bound framebuffer of `size`, a picture drawn upside down as every
    // offscreen target is, inside `where` (window pixels from the bottom-left).
    void blend(std::span<const glm::ivec4> where, glm::ivec2 size);
    // The layer itself, premultiplied, the right way up (made by the first update).
    GLuint texture() const { return m_layer.colourTexture(); }

private:
    void begin(glm::ivec2 size, const GlPassState& state);
    void drawItem(const std::vector<ScreenQuad>& quads, const std::vector<ScreenText>& texts,
                  std::size_t item);
    void drawQuads(GLuint texture, const glm::vec4& tint, bool text);
    glm::ivec4 bounds(const ScreenText& text);

    GlProgram& m_program;
    GlTextureStore& m_textures;
    GlFontAtlas* m_font;
    GlTarget m_layer;  // premultiplied colour, the right way up
    bool m_valid = false;
    // What the layer holds: the quads then the texts, and the pixel bounds of each in that order.
    std::vector<ScreenQuad> m_quads;
    std::vector<ScreenText> m_texts;
    std::vector<glm::ivec4> m_rects;
    std::vector<glm::ivec4> m_covered;  // where the layer holds anything, no two overlapping
    std::vector<glm::vec4> m_vertices;  // pixel position, then texture coordinates
    GlVertexArray m_vao;
    GlBuffer m_vbo;
    GlSampler m_unmipped;  // a sampler for pictures shown at their own size or larger
};

}  // namespace Baizora::render
