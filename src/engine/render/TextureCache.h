#pragma once
// Pictures from content/textures/<name>.png, decoded once and shared.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "host/Texture.h"

namespace Baizora {

class TextureCache {
public:
    explicit TextureCache(std::filesystem::path dir) : m_dir(std::move(dir)) {}
    // The picture, or why a name is no picture here (`texture "x": cannot load ...`).
    std::variant<TextureRef, std::string> get(std::string_view name);

private:
    std::filesystem::path m_dir;
    std::map<std::string, std::variant<TextureRef, std::string>, std::less<>> m_cache;
};

}  // namespace Baizora
