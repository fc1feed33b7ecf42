#pragma once
// Pictures from content/textures/<name>.png, decoded once and shared.
#include <filesystem>
#include <map>
#include <string>

#include "host/Log.h"
#include "host/Texture.h"

namespace Baizora {

class TextureCache {
public:
    TextureCache(std::filesystem::path dir, Log& log) : m_dir(std::move(dir)), m_log(log) {}
    // nullptr for a name that is no picture here; the reason is logged once per name.
    TextureRef get(std::string_view name);

private:
    std::filesystem::path m_dir;
    Log& m_log;
    std::map<std::string, TextureRef, std::less<>> m_cache;
};

}  // namespace Baizora
