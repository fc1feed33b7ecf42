/*
 * Loads pictures by name on first use, uploads them with a full chain of mipmaps and keeps them
 * for the life of the store. get() and size() both go through load(), which files each result,
 * failures included, under the name together with its sRGB flag. A failed entry has no texture and
 * a size of 1 x 1, and get() answers it with the white pixel made in the constructor. A GL context
 * must be current from construction on, since every first load uploads at once.
 */
#include "engine/render/gl/GlTextureStore.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>
#include <vector>

namespace Baizora::render {
namespace {

// Halves an RGBA picture by averaging 2 x 2 blocks, in linear light for sRGB pictures so that
// distant texture does not darken. On a software rasteriser this is far quicker than
// glGenerateMipmap, which draws every level with a shader and waits for it.
std::vector<stbi_uc> halve(const std::vector<stbi_uc>& src, int w, int h, bool srgb) {
    // Both tables are built on the first call and kept. A 2.2 power stands in for the sRGB curve,
    // and the way back has 4096 steps because dark tones lie close together in linear light.
    static const std::array<float, 256> toLinear = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = std::pow(static_cast<float>(i) / 255.0f, 2.2f);
        return t;
    }();
    static const std::array<stbi_uc, 4096> toGamma = [] {
        std::array<stbi_uc, 4096> t{};
        for (int i = 0; i < 4096; ++i)
            t[static_cast<std::size_t>(i)] = static_cast<stbi_uc>(
                std::lround(std::pow(static_cast<float>(i) / 4095.0f, 1.0f / 2.2f) * 255.0f));
        return t;
    }();
    // Sides round down but never below 1, as GL sizes its mipmap levels: 5 x 3 gives 2 x 1, and
    // the odd last column and row are not read.
    const int hw = std::max(w / 2, 1), hh = std::max(h / 2, 1);
    std::vector<stbi_uc> dst(static_cast<std::size_t>(hw) * static_cast<std::size_t>(hh) * 4);
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x)
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int sx, int sy) {
                    // The clamp matters once a side is 1: column 2 * x + 1 would lie outside, so
                    // column 0 is counted twice.
                    const std::size_t i =
                        (static_cast<std::size_t>(std::min(sy, h - 1)) * static_cast<std::size_t>(w) +
                         static_cast<std::size_t>(std::min(sx, w - 1))) *
                            4 +
                        static_cast<std::size_t>(c);
                    return src[i];
                };
                const stbi_uc a = at(2 * x, 2 * y), b = at(2 * x + 1, 2 * y), d = at(2 * x, 2 * y + 1),
                              e = at(2 * x + 1, 2 * y + 1);
                stbi_uc& out = dst[(static_cast<std::size_t>(y) * static_cast<std::size_t>(hw) + x) * 4 + c];
                // Two black and two white texels average to 0.5 in linear light, which is stored
                // as 186; the plain mean below would give 128. Alpha is not gamma coded, so it
                // takes the plain mean, where + 2 rounds to nearest.
                if (srgb && c < 3) {
                    const float l = (toLinear[a] + toLinear[b] + toLinear[d] + toLinear[e]) * 0.25f;
                    out = toGamma[static_cast<std::size_t>(std::lround(l * 4095.0f))];
                } else {
                    out = static_cast<stbi_uc>((a + b + d + e + 2) / 4);
                }
            }
    return dst;
}

}  // namespace

GlTextureStore::GlTextureStore(std::filesystem::path dir, Report report)
    : m_dir(std::move(dir)), m_report(std::move(report)) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // A failed query leaves `largest` at 0, and the default limit then stands.
    if (largest > 0) m_maxSide = std::min(m_maxSide, static_cast<int>(largest));
    const unsigned char pixel[4] = {255, 255, 255, 255};
    m_white = GlTexture::make();
    glBindTexture(GL_TEXTURE_2D, m_white.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLuint GlTextureStore::get(const std::string& name, bool srgb) {
    if (name.empty()) return m_white.id();
    const Loaded& loaded = load(name, srgb);
    return loaded.texture ? loaded.texture.id() : m_white.id();
}

// A picture wanted both as sRGB and as linear is decoded and uploaded twice, under two keys. The
// returned reference stays valid as more are loaded, because a std::map does not move its entries.
const GlTextureStore::Loaded& GlTextureStore::load(const std::string& name, bool srgb) {
    const auto key = std::make_pair(name, srgb);
    if (auto it = m_textures.find(key); it != m_textures.end()) return it->second;
    // Names come from content: keep them inside the texture folder.
    const bool safe = name.front() != '/' && name.find("..") == std::string::npos;
    // This error stands when the name is refused, so refusal and a failed load share the report
    // below.
    std::variant<Picture, PictureError> loaded = PictureError{false, "not a texture name"};
    if (safe) loaded = loadPicture(m_dir / (name + ".png"), m_maxSide);
    Loaded result;
    if (auto* picture = std::get_if<Picture>(&loaded)) {
        int w = picture->width, h = picture->height;
        result.texture = GlTexture::make();
        result.size = {w, h};
        glBindTexture(GL_TEXTURE_2D, result.texture.id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        std::vector<stbi_uc> level = std::move(picture->rgba);
        for (int mip = 0;; ++mip) {
            glTexImage2D(GL_TEXTURE_2D, mip, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, w, h, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.data());
            // Tested after the upload so that the 1 x 1 level is sent too; the trilinear filter
            // needs the chain complete.
            if (w == 1 && h == 1) break;
            // Must come before w and h shrink, as halve() takes the size of the level it reads.
            level = halve(level, w, h, srgb);
            w = std::max(w / 2, 1);
            h = std::max(h / 2, 1);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    } else if (m_report) {
        m_report("texture \"" + name + "\": " + std::get<PictureError>(loaded).what + "; drawn plain");
    }
    // Failures are stored as well, which keeps a bad name from being read and reported again on
    // each use.
    return m_textures.emplace(key, std::move(result)).first->second;
}

glm::ivec2 GlTextureStore::size(const std::string& name, bool srgb) {
    return name.empty() ? glm::ivec2(1) : load(name, srgb).size;
}

}  // namespace Baizora::render
