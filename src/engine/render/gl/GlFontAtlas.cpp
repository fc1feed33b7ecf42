/*
 * Turns text into textured quads using glyphs packed by stb_truetype. The constructor keeps the
 * font's bytes only once they parse; `layout` and `width` then round the requested height to a
 * whole size and fetch that size's atlas through `bake`, which builds it at first use and keeps
 * it. Baking creates a texture, so even measuring a text needs a current GL context. Check
 * `valid()` first, since baking hands the font bytes straight to stb.
 */
#include "engine/render/gl/GlFontAtlas.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <stb_truetype.h>

#include "engine/render/FontFile.h"
#include "engine/render/Latin1.h"
#include "engine/render/gl/GlHandle.h"

namespace Baizora::render {
struct GlFontAtlas::Baked {
    GlTexture texture;
    int size = 0;
    std::vector<stbtt_packedchar> chars = std::vector<stbtt_packedchar>(kLatin1Count);
};

GlFontAtlas::GlFontAtlas(const std::filesystem::path& fontFile, std::string& error) {
    auto read = readFontFile(fontFile);
    if (auto* problem = std::get_if<std::string>(&read)) {
        error = "font " + fontFile.string() + ": " + *problem + "; texts are not drawn";
        return;
    }
    auto& bytes = std::get<std::vector<unsigned char>>(read);
    stbtt_fontinfo info;
    // The parsed info is only a test and is dropped; packing reads the raw bytes again.
    if (!stbtt_InitFont(&info, bytes.data(), 0)) {
        error = "font " + fontFile.string() + ": cannot be read as a TrueType font; texts are not drawn";
        return;
    }
    m_font = std::move(bytes);
}

GlFontAtlas::~GlFontAtlas() = default;

GlFontAtlas::Baked& GlFontAtlas::bake(int pixelHeight) {
    // A new height inserts a null slot, filled below. The atlas lives behind a pointer, so
    // references to it survive later insertions.
    auto& slot = m_sizes[pixelHeight];
    if (slot) return *slot;
    slot = std::make_unique<Baked>();
    // Grow the atlas until the whole range fits.
    for (int side = 256;; side *= 2) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
        stbtt_pack_context pack;
        stbtt_PackBegin(&pack, pixels.data(), side, side, 0, 1, nullptr);
        // Small sizes get twice the horizontal samples, which keeps glyphs smoother at fractional
        // x positions.
        stbtt_PackSetOversampling(&pack, pixelHeight < 40 ? 2 : 1, 1);
        const int ok = stbtt_PackFontRange(&pack, m_font.data(), 0, static_cast<float>(pixelHeight),
                                           kFirstLatin1, kLatin1Count, slot->chars.data());
        stbtt_PackEnd(&pack);
        if (ok || side >= 4096) {
            slot->size = side;
            slot->texture = GlTexture::make();
            glBindTexture(GL_TEXTURE_2D, slot->texture.id());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            return *slot;
        }
    }
}

GLuint GlFontAtlas::layout(const std::string& utf8, float pixelHeight, glm::vec2 origin,
                           std::vector<GlyphQuad>& out) {
    // The size is also the cache key: 12.4 and 11.6 share the atlas for 12, and 3 is raised to 6.
    const int size = std::clamp(static_cast<int>(std::lround(pixelHeight)), 6, 400);
    Baked& baked = bake(size);
    // stb lays out with y down: walk on a flipped baseline, then flip each quad back.
    float x = origin.x, y = 0.0f;
    for (int code : latin1Codes(utf8)) {
        stbtt_aligned_quad q;
        // Advances x to the next glyph. The code indexes the baked range unchecked here, so it
        // must lie within it.
        stbtt_GetPackedQuad(baked.chars.data(), baked.size, baked.size, code - kFirstLatin1, &x, &y, &q, 0);
        // With origin.y 100, a glyph from y0 = -9 to y1 = 2 ends up between 98 and 109; the t
        // coordinates swap to match. Quads are appended, and `out` is not cleared.
        out.push_back({{q.x0, origin.y - q.y1}, {q.x1, origin.y - q.y0}, {q.s0, q.t1}, {q.s1, q.t0}});
    }
    return baked.texture.id();
}

// Sums the advances at the same rounded size as `layout`, so the width matches where its x would
// end.
float GlFontAtlas::width(const std::string& utf8, float pixelHeight) {
    const int size = std::clamp(static_cast<int>(std::lround(pixelHeight)), 6, 400);
    Baked& baked = bake(size);
    float w = 0.0f;
    for (int code : latin1Codes(utf8))
        w += baked.chars[static_cast<std::size_t>(code - kFirstLatin1)].xadvance;
    return w;
}

}  // namespace Baizora::render
