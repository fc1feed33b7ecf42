/*
 * Loads a picture on its first request and answers later requests for that name from memory,
 * failures included. A null result pairs with an entry in the failure map, which tells the reason.
 */
#include "engine/render/TextureCache.h"

#include <variant>

namespace Baizora {

TextureRef TextureCache::get(std::string_view name) {
    if (auto it = m_cache.find(name); it != m_cache.end()) return it->second;
    TextureRef result;
    const std::string key(name);
    // Names come from content files: keep them inside the texture folder.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) {
        m_failures[key] = {false, "not a texture name"};
    } else {
        auto loaded = loadPicture(m_dir / (key + ".png"));
        if (auto* picture = std::get_if<Picture>(&loaded)) {
            auto t = std::make_shared<Texture>();
            t->name = key;
            t->width = picture->width;
            t->height = picture->height;
            t->rgba = std::move(picture->rgba);
            result = std::move(t);
        } else {
            m_failures[key] = std::get<PictureError>(loaded);
        }
    }
    // Null results are stored too, so a missing file is not read again at each request; one added
    // later under that name goes unnoticed by this cache.
    m_cache.emplace(key, result);
    return result;
}

const PictureError* TextureCache::failure(std::string_view name) const {
    auto it = m_failures.find(name);
    return it == m_failures.end() ? nullptr : &it->second;
}

}  // namespace Baizora
