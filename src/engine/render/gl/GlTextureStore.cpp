#include "engine/render/gl/GlTextureStore.h"

#include <stb_image.h>

namespace Baizora::render {

GlTextureStore::GlTextureStore(std::filesystem::path dir, Report report)
    : m_dir(std::move(dir)), m_report(std::move(report)) {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureStore::~GlTextureStore() {
    for (auto& [key, id] : m_textures)
        if (id != m_white) glDeleteTextures(1, &id);
    glDeleteTextures(1, &m_white);
}

GLuint GlTextureStore::get(const std::string& name, bool srgb) {
    if (name.empty()) return m_white;
    const auto key = std::make_pair(name, srgb);
    if (auto it = m_textures.find(key); it != m_textures.end()) return it->second;
    // Names come from content: keep them inside the texture folder.
    const bool safe = name.front() != '/' && name.find("..") == std::string::npos;
    const std::filesystem::path file = m_dir / (name + ".png");
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = safe ? stbi_load(file.c_str(), &w, &h, &channels, 4) : nullptr;
    GLuint id = m_white;
    if (pixels) {
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
        stbi_image_free(pixels);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    } else if (m_report) {
        m_report("texture \"" + name + "\": " +
                 (safe ? "cannot load " + file.string() + ": " + stbi_failure_reason()
                       : std::string("not a texture name")) +
                 "; drawn plain");
    }
    m_textures.emplace(key, id);
    return id;
}

}  // namespace Baizora::render
