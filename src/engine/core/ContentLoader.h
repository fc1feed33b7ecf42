#pragma once
// Builds scene objects from scene and template files (JSON). Objects are built dormant, their
// references resolved, and only then woken and enabled, so no component ever sees a half-built
// scene. A file that fails leaves nothing behind.
//
// A scene file is {"objects": [OBJECT, ...]}; a template file is one OBJECT:
//   {"name": "WhiteBall", "active": true, "layer": 8,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "PoolBall", "enabled": true, "<field>": value, ...}],
//    "children": [OBJECT, ...]}
// or a template instance: {"template": "Table", "name": ..., "position": ..., "rotation": ..., "active":
// ...}. A reference field holds the name of an object in the same file, or a slash path from one of the
// file's top-level objects ("Table/Pocket1").
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AssetLibrary.h"
#include "engine/core/ContentBuild.h"
#include "engine/core/ContentCache.h"
#include "engine/core/ContentError.h"
#include "engine/core/ObjectStore.h"
#include "host/ComponentRegistry.h"

namespace Baizora {

class ContentLoader {
public:
    ContentLoader(ContentCache& content, const ComponentRegistry& registry, ObjectStore& store, World& world,
                  AssetLibrary& assets);

    // Loads content/scenes/<index>.json into the store; returns its top-level objects.
    std::variant<std::vector<std::shared_ptr<GameObject>>, ContentError> loadScene(int index);
    // Instantiates content/templates/<name>.json at a world pose; returns its root.
    std::variant<std::shared_ptr<GameObject>, ContentError> instantiate(std::string_view name,
                                                                        glm::vec3 position,
                                                                        glm::quat rotation);
    // Whether content/templates/<name>.json exists (and the name stays inside that folder).
    bool hasTemplate(std::string_view name) const;
    // Checks every scene and template file without keeping anything.
    std::optional<ContentError> validateAll();

    const std::filesystem::path& contentDir() const { return m_dir; }

private:
    std::optional<ContentError> buildScene(int index, ContentBuild& b);
    std::optional<ContentError> buildTemplate(std::string_view name, glm::vec3 position, glm::quat rotation,
                                              ContentBuild& b);
    std::optional<ContentError> buildObject(ContentBuild& b, const nlohmann::json& desc, Transform* parent,
                                            const std::string& parentPath, std::shared_ptr<GameObject>& out);
    std::optional<ContentError> buildInstance(ContentBuild& b, const nlohmann::json& desc, Transform* parent,
                                              const std::string& path, std::shared_ptr<GameObject>& out);
    std::optional<ContentError> resolveReferences(ContentBuild& b);
    void finish(ContentBuild& b);
    void discard(ContentBuild& b);

    ContentCache& m_content;
    std::filesystem::path m_dir;
    const ComponentRegistry& m_registry;
    ObjectStore& m_store;
    World& m_world;
    AssetLibrary& m_assets;
    std::vector<std::string> m_instantiating;  // template names being built, to catch cycles
};

}  // namespace Baizora
