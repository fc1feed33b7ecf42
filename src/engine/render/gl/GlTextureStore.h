#pragma once
// Colour maps by name from a content folder (<dir>/<name>.png), decoded once, uploaded with
// mipmaps. A name that cannot be loaded is reported once and drawn plain white.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/PictureFile.h"
#include "engine/render/gl/GlHandle.h"

namespace Baizora::render {

class GlTextureStore {
public:
    using Report = std::function<void(const std::string&)>;
    GlTextureStore(std::filesystem::path dir, Report report);

    // The texture for `name`; `srgb` for colour pictures shown lit, linear for screen pictures.
    GLuint get(const std::string& name, bool srgb);
    GLuint white() const { return m_white.id(); }
    // The picture's width and height in pixels, loading it if need be; 1 x 1 when it cannot be loaded.
    glm::ivec2 size(const std::string& name, bool srgb);

private:
    std::filesystem::path m_dir;
    Report m_report;
    GlTexture m_white;
    int m_maxSide = kMaxPictureSide;  // lowered to what this GL context takes
    struct Loaded {
        GlTexture texture;  // empty when the picture could not be loaded: drawn white
        glm::ivec2 size{1};
    };
    const Loaded& load(const std::string& name, bool srgb);
    std::map<std::pair<std::string, bool>, Loaded> m_textures;
};

}  // namespace Baizora::render
