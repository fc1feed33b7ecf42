/*
 * Answers whether an asset named by content can be had, and words the error when it cannot.
 * Textures come from the shared cache, and texture builds on textureOrNull, so a failed load
 * reaches the log too. Mesh and material names are only compared with the renderer's lists.
 */
#include "engine/core/AssetLibrary.h"

namespace Baizora {

namespace {

std::optional<std::string> check(const std::optional<std::set<std::string, std::less<>>>& known,
                                 std::string_view name, const char* kind) {
    // An unset list accepts any name, while a list that is set but empty refuses them all.
    if (!known || known->count(name)) return std::nullopt;
    return "no " + std::string(kind) + " \"" + std::string(name) + "\" known to the renderer";
}

}  // namespace

AssetLibrary::AssetLibrary(ContentCache& content, Log& log)
    : m_content(content), m_log(log), m_textureFolder((content.dir().filename() / "textures").string()) {
}

std::variant<TextureRef, std::string> AssetLibrary::texture(std::string_view name) {
    if (TextureRef t = textureOrNull(name)) return t;
    const PictureError* failure = m_content.textures().failure(name);
    // A missing file or a bad name ends in the plain message below; other failures show their
    // reason.
    if (failure && !failure->missing && failure->what != "not a texture name")
        return "texture \"" + std::string(name) + "\" in " + m_textureFolder + ": " + failure->what;
    return "no texture \"" + std::string(name) + "\" in " + m_textureFolder;
}

TextureRef AssetLibrary::textureOrNull(std::string_view name) {
    if (TextureRef t = m_content.textures().get(name)) return t;
    // emplace reports true only the first time a name goes in, which keeps repeated lookups from
    // flooding the log.
    if (m_missingLogged.emplace(name).second)
        m_log.debug("texture \"" + std::string(name) + "\": " + m_content.textures().failure(name)->what);
    return nullptr;
}

std::optional<std::string> AssetLibrary::checkMesh(std::string_view name) const {
    return check(m_meshes, name, "mesh");
}

std::optional<std::string> AssetLibrary::checkMaterial(std::string_view name) const {
    return check(m_materials, name, "material");
}

}  // namespace Baizora
