#pragma once
// What is read from one content folder and never changes while the program runs: parsed content
// files, decoded pictures, audio clips, font metrics and the convex hulls of colliders. Engines of
// one process (the simulator's games, one after another) may share it, so that each reads, decodes
// and computes nothing the first did not. One thread at a time.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClipCache.h"
#include "engine/core/ContentError.h"
#include "engine/physics/HullCache.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/TextureCache.h"

namespace Baizora {

class ContentCache {
public:
    explicit ContentCache(std::filesystem::path contentDir);

    const std::filesystem::path& dir() const { return m_dir; }
    // The parsed file, or why it cannot be had. A file that fails is read again when asked again.
    std::variant<const nlohmann::json*, ContentError> document(const std::filesystem::path& file);
    // Whether the file was read and parsed already.
    bool holds(const std::filesystem::path& file) const { return m_documents.contains(file.string()); }
    TextureCache& textures() { return m_textures; }
    AudioClipCache& clips() { return m_clips; }
    HullCache& hulls() { return m_hulls; }
    // The metrics of a font file, read on the first request; `report` hears why it could not be read.
    std::shared_ptr<const render::FontMetrics> fontMetrics(
        const std::filesystem::path& file, const std::function<void(const std::string&)>& report);

private:
    std::filesystem::path m_dir;
    std::map<std::string, nlohmann::json> m_documents;  // by path
    TextureCache m_textures;
    AudioClipCache m_clips;
    HullCache m_hulls;
    std::map<std::filesystem::path, std::shared_ptr<const render::FontMetrics>> m_fonts;
};

}  // namespace Baizora
