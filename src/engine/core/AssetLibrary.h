#pragma once
// The assets content files may name: textures and audio clips loaded from the content folder, and
// mesh and material names checked against the lists the renderer gives (any name until it does).
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/core/ContentCache.h"
#include "host/AudioClip.h"
#include "host/Log.h"
#include "host/Texture.h"

namespace Baizora {

class AssetLibrary {
public:
    // The pictures and clips come from `content`, which may be shared with other engines.
    AssetLibrary(ContentCache& content, Log& log);

    // The asset, or the content error's text (`no texture "GUI/x" in content/textures`).
    std::variant<TextureRef, std::string> texture(std::string_view name);
    std::variant<AudioClipRef, std::string> audioClip(std::string_view name) {
        return m_content.clips().get(name);
    }
    // A picture looked up at run time: nullptr when it is missing, and the reason in the log once.
    TextureRef textureOrNull(std::string_view name);
    // Nothing when the name is known (or no list is kept yet), else what is wrong.
    std::optional<std::string> checkMesh(std::string_view name) const;
    std::optional<std::string> checkMaterial(std::string_view name) const;

    // The names a renderer can draw; from then on content naming any other fails to load.
    void setKnownMeshes(std::set<std::string, std::less<>> names) { m_meshes = std::move(names); }
    void setKnownMaterials(std::set<std::string, std::less<>> names) { m_materials = std::move(names); }

private:
    ContentCache& m_content;
    Log& m_log;
    std::string m_textureFolder;
    std::set<std::string, std::less<>> m_missingLogged;
    std::optional<std::set<std::string, std::less<>>> m_meshes, m_materials;
};

}  // namespace Baizora
