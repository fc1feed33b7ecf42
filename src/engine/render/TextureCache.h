#pragma once
// Pictures from content/textures/<name>.png, decoded once and shared.
#include <filesystem>
#include <map>
#include <string>

#include "engine/render/PictureFile.h"
#include "host/Texture.h"

namespace Baizora {

class TextureCache {
public:
    explicit TextureCache(std::filesystem::path dir) : m_dir(std::move(dir)) {}
    // nullptr for a name that is no picture here; failure() says why.
    TextureRef get(std::string_view name);
    // Why `name` gave no picture; nullptr if it did or was never asked for.
    const PictureError* failure(std::string_view name) const;

private:
    std::filesystem::path m_dir;
    std::map<std::string, TextureRef, std::less<>> m_cache;
    std::map<std::string, PictureError, std::less<>> m_failures;
};

}  // namespace Baizora
