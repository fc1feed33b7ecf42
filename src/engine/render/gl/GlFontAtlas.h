#pragma once
// Glyphs of one TrueType font (DejaVu Sans) baked with stb_truetype into an atlas per pixel
// height, and laid out into screen quads. Latin-1 is baked; other characters show as '?'.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/GlApi.h"

namespace Baizora::render {

struct GlyphQuad {
    glm::vec2 p0, p1;  // pixels, origin bottom-left
    glm::vec2 uv0, uv1;
};

class GlFontAtlas {
public:
    // Reads the font file; `error` names the file when it cannot.
    GlFontAtlas(const std::filesystem::path& fontFile, std::string& error);
    ~GlFontAtlas();
    GlFontAtlas(const GlFontAtlas&) = delete;
    GlFontAtlas& operator=(const GlFontAtlas&) = delete;

    bool valid() const { return !m_font.empty(); }
    // Quads for `utf8` with its baseline starting at `origin`, and the atlas they sample.
    GLuint layout(const std::string& utf8, float pixelHeight, glm::vec2 origin, std::vector<GlyphQuad>& out);
    // Advance width of `utf8` at `pixelHeight`.
    float width(const std::string& utf8, float pixelHeight);

private:
    struct Baked;
    Baked& bake(int pixelHeight);

    std::vector<unsigned char> m_font;
    std::map<int, std::unique_ptr<Baked>> m_sizes;
};

}  // namespace Baizora::render
