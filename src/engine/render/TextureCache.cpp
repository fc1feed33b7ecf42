#include "engine/render/TextureCache.h"

#include <stb_image.h>

namespace Baizora {

std::variant<TextureRef, std::string> TextureCache::get(std::string_view name) {
    if (auto it = m_cache.find(name); it != m_cache.end()) return it->second;
    std::variant<TextureRef, std::string> result;
    const std::string key(name);
    // Names come from content files: keep them inside the texture folder.
    const bool safe = !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
    const std::filesystem::path file = m_dir / (key + ".png");
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = safe ? stbi_load(file.c_str(), &w, &h, &channels, 4) : nullptr;
    if (pixels) {
        auto t = std::make_shared<Texture>();
        t->name = key;
        t->width = w;
        t->height = h;
        t->rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        stbi_image_free(pixels);
        result = TextureRef(std::move(t));
    } else {
        result = "texture \"" + key + "\": " +
                 (safe ? "cannot load " + file.string() + ": " + stbi_failure_reason()
                       : std::string("not a texture name"));
    }
    m_cache.emplace(key, result);
    return result;
}

}  // namespace Baizora
