#pragma once
// Reads one component's configurable fields from its JSON object in a scene or template file.
// The first problem is kept; reference fields are queued on the build until every object exists.
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/AssetLibrary.h"
#include "engine/core/ContentBuild.h"
#include "host/Fields.h"

namespace Baizora {

class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const nlohmann::json& desc, std::string type, ContentBuild& build, std::string objectPath,
                    AssetLibrary& assets)
        : m_desc(desc),
          m_type(std::move(type)),
          m_build(build),
          m_objectPath(std::move(objectPath)),
          m_assets(assets) {}

    void field(std::string_view name, bool& value) override;
    void field(std::string_view name, int& value, Bounds bounds) override;
    void field(std::string_view name, float& value, Bounds bounds) override;
    void field(std::string_view name, std::string& value) override;
    void field(std::string_view name, glm::vec2& value) override;
    void field(std::string_view name, glm::vec3& value, Bounds bounds) override;
    void field(std::string_view name, glm::vec4& value) override;
    void field(std::string_view name, std::vector<glm::vec3>& points, int minCount, int maxCount,
               Bounds bounds) override;
    void field(std::string_view name, TextureRef& texture) override;
    void field(std::string_view name, std::vector<TextureRef>& textures) override;
    void field(std::string_view name, AudioClipRef& clip) override;
    void field(std::string_view name, std::vector<AudioClipRef>& clips) override;
    void field(std::string_view name, MeshName& mesh) override;
    void field(std::string_view name, MaterialName& material) override;

    // The first problem as ("Type.field", what is wrong), including a key that names no field.
    std::optional<std::pair<std::string, std::string>> finish();

protected:
    void choice(std::string_view name, int& index, std::initializer_list<const char*> names) override;
    void reference(std::string_view name, std::string_view kind,
                   std::function<bool(GameObject&)> bind) override;

private:
    const nlohmann::json* take(std::string_view name);
    void fail(std::string_view name, std::string what);
    bool within(std::string_view name, double v, Bounds b);
    bool fitsFloat(std::string_view name, double v);
    void vector(std::string_view name, float* out, int n, Bounds bounds);
    // `v` as n numbers within the bounds into `out`; false, with the error noted at `where`, if not.
    bool numbers(const nlohmann::json& v, std::string_view where, float* out, int n, Bounds bounds);
    // The asset name the entry holds; nullopt when it is absent, null or an error was noted.
    std::optional<std::string> assetName(std::string_view name, const char* kind);

    const nlohmann::json& m_desc;
    std::string m_type;
    ContentBuild& m_build;
    std::string m_objectPath;
    AssetLibrary& m_assets;
    std::set<std::string, std::less<>> m_seen;
    std::optional<std::pair<std::string, std::string>> m_error;
};

}  // namespace Baizora
