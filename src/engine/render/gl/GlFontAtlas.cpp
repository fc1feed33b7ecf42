#include "engine/render/gl/GlFontAtlas.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <stb_truetype.h>

#include "engine/render/FontFile.h"

namespace Baizora::render {
namespace {

constexpr int kFirst = 32, kCount = 224;  // space to ÿ

std::vector<int> decodeLatin1(const std::string& utf8) {
    std::vector<int> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        int code = '?';
        std::size_t len = 1;
        if (c < 0x80) {
            code = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
        }
        if (code < kFirst || code >= kFirst + kCount) code = '?';
        out.push_back(code);
        i += len;
    }
    return out;
}

}  // namespace

struct GlFontAtlas::Baked {
    GLuint texture = 0;
    int size = 0;
    std::vector<stbtt_packedchar> chars = std::vector<stbtt_packedchar>(kCount);
    ~Baked() { glDeleteTextures(1, &texture); }
};

GlFontAtlas::GlFontAtlas(const std::filesystem::path& fontFile, std::string& error) {
    auto read = readFontFile(fontFile);
    if (auto* problem = std::get_if<std::string>(&read)) {
        error = "font " + fontFile.string() + ": " + *problem + "; texts are not drawn";
        return;
    }
    auto& bytes = std::get<std::vector<unsigned char>>(read);
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, bytes.data(), 0)) {
        error = "font " + fontFile.string() + ": cannot be read as a TrueType font; texts are not drawn";
        return;
    }
    m_font = std::move(bytes);
}

GlFontAtlas::~GlFontAtlas() = default;

GlFontAtlas::Baked& GlFontAtlas::bake(int pixelHeight) {
    auto& slot = m_sizes[pixelHeight];
    if (slot) return *slot;
    slot = std::make_unique<Baked>();
    // Grow the atlas until the whole range fits.
    for (int side = 256;; side *= 2) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
        stbtt_pack_context pack;
        stbtt_PackBegin(&pack, pixels.data(), side, side, 0, 1, nullptr);
        stbtt_PackSetOversampling(&pack, pixelHeight < 40 ? 2 : 1, 1);
        const int ok = stbtt_PackFontRange(&pack, m_font.data(), 0, static_cast<float>(pixelHeight), kFirst,
                                           kCount, slot->chars.data());
        stbtt_PackEnd(&pack);
        if (ok || side >= 4096) {
            slot->size = side;
            glGenTextures(1, &slot->texture);
            glBindTexture(GL_TEXTURE_2D, slot->texture);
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
    const int size = std::clamp(static_cast<int>(std::lround(pixelHeight)), 6, 400);
    Baked& baked = bake(size);
    // stb lays out with y down: walk on a flipped baseline, then flip each quad back.
    float x = origin.x, y = 0.0f;
    for (int code : decodeLatin1(utf8)) {
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(baked.chars.data(), baked.size, baked.size, code - kFirst, &x, &y, &q, 0);
        out.push_back({{q.x0, origin.y - q.y1}, {q.x1, origin.y - q.y0}, {q.s0, q.t1}, {q.s1, q.t0}});
    }
    return baked.texture;
}

float GlFontAtlas::width(const std::string& utf8, float pixelHeight) {
    const int size = std::clamp(static_cast<int>(std::lround(pixelHeight)), 6, 400);
    Baked& baked = bake(size);
    float w = 0.0f;
    for (int code : decodeLatin1(utf8)) w += baked.chars[static_cast<std::size_t>(code - kFirst)].xadvance;
    return w;
}

}  // namespace Baizora::render
