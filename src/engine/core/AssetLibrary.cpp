#include "engine/core/AssetLibrary.h"

namespace Baizora {

namespace {

std::optional<std::string> check(const std::optional<std::set<std::string, std::less<>>>& known,
                                 std::string_view name, const char* kind) {
    if (!known || known->count(name)) return std::nullopt;
    return "no " + std::string(kind) + " \"" + std::string(name) + "\" known to the renderer";
}

}  // namespace

AssetLibrary::AssetLibrary(ContentCache& content, Log& log)
    : m_content(content), m_log(log), m_textureFolder((content.dir().filename() / "textures").string()) {
}

std::variant<TextureRef, std::string> AssetLibrary::texture(std::string_view name) {
    if (TextureRef t = textureOrNull(name)) return t;
    return "no texture \"" + std::string(name) + "\" in " + m_textureFolder;
}

TextureRef AssetLibrary::textureOrNull(std::string_view name) {
    auto found = m_content.textures().get(name);
    if (auto* t = std::get_if<TextureRef>(&found)) return *t;
    if (m_missingLogged.emplace(name).second) m_log.debug(std::get<std::string>(found));
    return nullptr;
}

std::optional<std::string> AssetLibrary::checkMesh(std::string_view name) const {
    return check(m_meshes, name, "mesh");
}

std::optional<std::string> AssetLibrary::checkMaterial(std::string_view name) const {
    return check(m_materials, name, "material");
}

}  // namespace Baizora
