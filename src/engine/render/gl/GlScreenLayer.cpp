/*
 * Keeps the screen's quads and texts in a transparent texture, redraws it only where items
 * changed, and lays it over the picture. In a frame, update comes first: it compares the new items
 * with the copies kept from the last call, repaints the dirty rectangles and records which areas
 * hold items. blend then draws only where that record meets the rectangles it is given. Items are
 * numbered and painted quads first, then texts, so texts lie on top.
 */
#include "engine/render/gl/GlScreenLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ScreenRegion.h"
#include "engine/render/gl/GlFontAtlas.h"
#include "engine/render/gl/GlPassState.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureStore.h"

namespace Baizora::render {
namespace {

// Items go "over" into premultiplied colour, each only inside the rectangle being redrawn, so
// that the layer then lays over the window as its items would have.
constexpr GlPassState kDrawItems{
    .blend = GlBlend{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, .scissor = true};
// The layer's colour is already multiplied by its alpha, so it is taken whole; multiplying again
// would darken soft edges.
constexpr GlPassState kLayOver{.blend =
                                   GlBlend{GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA}};

// Whole pixels around a rectangle of the screen, a pixel wider each way for smoothed edges.
glm::ivec4 pixelBounds(glm::vec2 p0, glm::vec2 p1) {
    // Taking min and max first also handles rectangles of negative width or height. From (10.2, 5)
    // to (20, 8.5) the bounds run from (9, 4) to (21, 10), returned as 9, 4, 12, 6.
    const glm::vec2 lo = glm::floor(glm::min(p0, p1)) - 1.0f, hi = glm::ceil(glm::max(p0, p1)) + 1.0f;
    // Far off-screen items would overflow an int: the layer is never this large.
    const glm::vec2 a = glm::clamp(lo, glm::vec2(-1e6f), glm::vec2(1e6f));
    const glm::vec2 b = glm::clamp(hi, glm::vec2(-1e6f), glm::vec2(1e6f));
    return glm::ivec4(glm::ivec2(a), glm::ivec2(b) - glm::ivec2(a));
}

// Rectangles that merely share an edge do not overlap: for spans 0 to 10 and 10 to 20 the test 10
// < 10 fails.
bool overlap(const glm::ivec4& a, const glm::ivec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// A text 40 wide at x = 100 starts at 80 when centred and at 60 when aligned right. Both bounds
// and drawItem use this, so that the glyphs fall inside the rectangle that is cleared for them.
glm::vec2 alignedOrigin(GlFontAtlas& font, const ScreenText& t) {
    glm::vec2 origin = t.position;
    if (t.align != TextAlign::Left) {
        const float w = font.width(t.text, t.pixelHeight);
        origin.x -= t.align == TextAlign::Centre ? w * 0.5f : w;
    }
    return origin;
}

// Adds two triangles that share the diagonal from p0 to p1, with the position in the first two
// floats of each vertex and the texture coordinate in the last two, as the constructor's
// attributes expect.
void addRect(std::vector<glm::vec4>& v, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1) {
    v.insert(
        v.end(),
        {{p0, uv0}, {p1.x, p0.y, uv1.x, uv0.y}, {p1, uv1}, {p0, uv0}, {p1, uv1}, {p0.x, p1.y, uv0.x, uv1.y}});
}

}  // namespace

GlScreenLayer::GlScreenLayer(GlProgram& program, GlTextureStore& textures, GlFontAtlas* font)
    : m_program(program), m_textures(textures), m_font(font) {
    m_vao = GlVertexArray::make();
    m_vbo = GlBuffer::make();
    glBindVertexArray(m_vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec4),
                          reinterpret_cast<const void*>(sizeof(glm::vec2)));
    glBindVertexArray(0);
    // A bound sampler replaces the texture's own filtering and wrapping, so the wrap modes have to
    // be set here as well.
    m_unmipped = GlSampler::make();
    glSamplerParameteri(m_unmipped.id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(m_unmipped.id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(m_unmipped.id(), GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(m_unmipped.id(), GL_TEXTURE_WRAP_T, GL_REPEAT);
}

glm::ivec4 GlScreenLayer::bounds(const ScreenText& text) {
    if (!m_font || text.text.empty()) return glm::ivec4(0);
    std::vector<GlyphQuad> glyphs;
    m_font->layout(text.text, text.pixelHeight, alignedOrigin(*m_font, text), glyphs);
    if (glyphs.empty()) return glm::ivec4(0);
    // Starts from the first glyph, as starting from zero would stretch the box to the screen's
    // origin.
    glm::vec2 lo = glm::min(glyphs.front().p0, glyphs.front().p1),
              hi = glm::max(glyphs.front().p0, glyphs.front().p1);
    for (const GlyphQuad& g : glyphs) {
        lo = glm::min(lo, glm::min(g.p0, g.p1));
        hi = glm::max(hi, glm::max(g.p0, g.p1));
    }
    return pixelBounds(lo, hi);
}

// Draws what m_vertices holds, and needs begin to have set the program, vertex array and buffer.
// Uploading a whole new store each time lets the driver avoid waiting for earlier draws from the
// old one.
void GlScreenLayer::drawQuads(GLuint texture, const glm::vec4& tint, bool text) {
    glBindTexture(GL_TEXTURE_2D, texture);
    m_program.set("uTint", tint);
    m_program.set("uText", text ? 1 : 0);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(glm::vec4)),
                 m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
}

void GlScreenLayer::drawItem(const std::vector<ScreenQuad>& quads, const std::vector<ScreenText>& texts,
                             std::size_t item) {
    m_vertices.clear();
    if (item < quads.size()) {
        const ScreenQuad& q = quads[item];
        // Pictures are stored top row first: flip v so they stand upright.
        addRect(m_vertices, {q.rect.x, q.rect.y}, {q.rect.x + q.rect.z, q.rect.y + q.rect.w}, {0.0f, 1.0f},
                {1.0f, 0.0f});
        const GLuint texture = m_textures.get(q.texture, false);
        // Mipmaps only blur a picture that is not shown smaller than it is, and cost a second
        // level's reads on every pixel.
        const glm::ivec2 own = m_textures.size(q.texture, false);
        // The half pixel forgives rounding: a picture 64 wide shown at 63.6 still counts as its
        // own size, while at 63.4 it uses the texture's own filtering.
        const bool ownSize = std::abs(q.rect.z) + 0.5f >= static_cast<float>(own.x) &&
                             std::abs(q.rect.w) + 0.5f >= static_cast<float>(own.y);
        glBindSampler(0, ownSize ? m_unmipped.id() : 0);
        drawQuads(texture, q.tint, false);
        // Left bound, the sampler would also override the filtering of the next texture on this
        // unit, such as the font atlas.
        glBindSampler(0, 0);
        return;
    }
    // With 3 quads, item 4 is texts[1].
    const ScreenText& t = texts[item - quads.size()];
    if (!m_font || t.text.empty()) return;
    std::vector<GlyphQuad> glyphs;
    const GLuint atlas = m_font->layout(t.text, t.pixelHeight, alignedOrigin(*m_font, t), glyphs);
    for (const GlyphQuad& g : glyphs) addRect(m_vertices, g.p0, g.p1, g.uv0, g.uv1);
    drawQuads(atlas, t.colour, true);
}

ScreenRegion GlScreenLayer::update(const std::vector<ScreenQuad>& quads, const std::vector<ScreenText>& texts,
                                   glm::ivec2 size, bool redrawAll) {
    const std::size_t count = quads.size() + texts.size();
    // With no items now or before, a valid layer is left alone, even when redrawAll is set or the
    // size differs; ensure runs again once there is an item.
    if (count == 0 && m_rects.empty() && m_valid) return ScreenRegion(size);
    const bool resized = m_layer.ensure(size, 0, false);
    std::vector<glm::ivec4> rects(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i < quads.size()) {
            const glm::vec4& r = quads[i].rect;
            rects[i] = pixelBounds({r.x, r.y}, {r.x + r.z, r.y + r.w});
        } else {
            rects[i] = bounds(texts[i - quads.size()]);
        }
    }

    // The items before the first change and after the last are the same, in the same order: the
    // layer is drawn anew only where the items between them were and are.
    const std::size_t oldCount = m_quads.size() + m_texts.size();
    auto same = [&](std::size_t oldItem, std::size_t newItem) {
        const bool oldQuad = oldItem < m_quads.size(), newQuad = newItem < quads.size();
        if (oldQuad != newQuad) return false;
        return oldQuad ? m_quads[oldItem] == quads[newItem]
                       : m_texts[oldItem - m_quads.size()] == texts[newItem - quads.size()];
    };
    // With old items A B C D and new items A X C D, head is 1 and tail is 2, leaving B and X to
    // redraw. Taking head off the limit for tail stops an item from being counted at both ends
    // when the lists differ in length.
    std::size_t head = 0, tail = 0;
    while (head < std::min(count, oldCount) && same(head, head)) ++head;
    while (tail < std::min(count, oldCount) - head && same(oldCount - 1 - tail, count - 1 - tail)) ++tail;
    ScreenRegion dirty(size);
    if (redrawAll || resized || !m_valid) {
        dirty.add(glm::ivec4(0, 0, size));
    } else {
        // The old rectangles wipe what went away or moved, the new ones paint what came; m_rects
        // still holds the last call's bounds here.
        for (std::size_t i = head; i < oldCount - tail; ++i) dirty.add(m_rects[i]);
        for (std::size_t i = head; i < count - tail; ++i) dirty.add(rects[i]);
    }

    if (!dirty.empty()) {
        begin(size, kDrawItems);
        m_layer.bind();
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        // The clear obeys the scissor but wipes unchanged items inside it too, so all items that
        // overlap the rectangle are painted again in order, not just the changed ones.
        for (const glm::ivec4& r : dirty.rects()) {
            glScissor(r.x, r.y, r.z, r.w);
            glClear(GL_COLOR_BUFFER_BIT);
            for (std::size_t i = 0; i < count; ++i)
                if (overlap(rects[i], r)) drawItem(quads, texts, i);
        }
        applyPassState(kDefaultPassState);  // the copies between targets that follow obey a scissor
        m_valid = true;
    }
    m_quads = quads;
    m_texts = texts;
    m_rects = std::move(rects);

    // blend relies on these rectangles not overlapping, since a pixel covered twice would have the
    // layer laid over it twice.
    ScreenRegion covered(size);
    for (const glm::ivec4& r : m_rects) covered.add(r);
    m_covered = covered.rects();
    return dirty;
}

void GlScreenLayer::begin(glm::ivec2 size, const GlPassState& state) {
    applyPassState(state);
    m_program.use();
    m_program.set("uScreen", glm::vec2(size));
    m_program.set("uMap", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_vao.id());
    // The vertex array does not remember this binding, and drawQuads uploads to whichever buffer
    // is bound.
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo.id());
}

// Draws into the target the caller has bound. Each given rectangle is cut with each covered one,
// and the pieces go out in a single draw.
void GlScreenLayer::blend(std::span<const glm::ivec4> where, glm::ivec2 size) {
    m_vertices.clear();
    const glm::vec2 whole(size);
    for (const glm::ivec4& w : where)
        for (const glm::ivec4& c : m_covered) {
            const glm::ivec2 lo = glm::max(glm::ivec2(w), glm::ivec2(c));
            // A rectangle 0, 0, 100, 50 and a covered one 80, 40, 40, 40 meet from (80, 40) to
            // (100, 50), a piece of 20 x 10 pixels.
            const glm::ivec2 hi =
                glm::min(glm::ivec2(w.x + w.z, w.y + w.w), glm::ivec2(c.x + c.z, c.y + c.w));
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            const glm::vec2 uv0 = glm::vec2(lo) / whole, uv1 = glm::vec2(hi) / whole;
            addRect(m_vertices, {lo.x, whole.y - static_cast<float>(lo.y)},
                    {hi.x, whole.y - static_cast<float>(hi.y)}, uv0, uv1);
        }
    if (m_vertices.empty()) return;
    begin(size, kLayOver);
    // A tint of half grey passes the layer's colour through unchanged.
    drawQuads(m_layer.colourTexture(), glm::vec4(0.5f), false);
    applyPassState(kDefaultPassState);
}

}  // namespace Baizora::render
