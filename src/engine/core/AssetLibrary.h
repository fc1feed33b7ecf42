#pragma once
// The assets content files may name: textures and audio clips loaded from the content folder, and
// mesh and material names checked against the lists the renderer gives (any name until it does).
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/audio/AudioClipCache.h"
#include "engine/render/TextureCache.h"
#include "host/AudioClip.h"
#include "host/Log.h"
#include "host/Texture.h"

namespace Baizora {

class AssetLibrary {
public:
    AssetLibrary(const std::filesystem::path& contentDir, Log& log);

    // The asset, or the content error's text (`no texture "GUI/x" in content/textures`).
    std::variant<TextureRef, std::string> texture(std::string_view name);
    std::variant<AudioClipRef, std::string> audioClip(std::string_view name) { return m_clips.get(name); }
    // Nothing when the name is known (or no list is kept yet), else what is wrong.
    std::optional<std::string> checkMesh(std::string_view name) const;
    std::optional<std::string> checkMaterial(std::string_view name) const;

    // Picture lookups at run time: nullptr and a log line when it is missing.
    TextureCache& textures() { return m_textures; }
    // The names a renderer can draw; from then on content naming any other fails to load.
    void setKnownMeshes(std::set<std::string, std::less<>> names) { m_meshes = std::move(names); }
    void setKnownMaterials(std::set<std::string, std::less<>> names) { m_materials = std::move(names); }

private:
    std::string m_textureFolder;
    TextureCache m_textures;
    AudioClipCache m_clips;
    std::optional<std::set<std::string, std::less<>>> m_meshes, m_materials;
};

}  // namespace Baizora
