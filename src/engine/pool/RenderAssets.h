#pragma once
// The render catalogue's meshes and materials uploaded once to a renderer, found by name. Scenes
// name them in their MeshRenderers; the renderer's tests and benchmarks set balls and the cue with
// the helpers below.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "engine/pool/RenderCatalogue.h"
#include "engine/render/RenderScene.h"

namespace Baizora::render {
class GlRenderer;
}

namespace Baizora::pool {

class RenderAssets {
public:
    struct Mesh {
        render::MeshId id;
        bool castsShadow = false;
    };

    RenderAssets(render::GlRenderer& renderer, const RenderCatalogue& catalogue);

    const std::map<std::string, Mesh, std::less<>>& meshes() const { return m_meshes; }
    const std::map<std::string, render::MaterialId, std::less<>>& materials() const { return m_materials; }
    const Mesh* mesh(std::string_view name) const;
    std::optional<render::MaterialId> material(std::string_view name) const;

    // Ball `number` (0 the cue ball): the mesh "sphere" with the material "ball<number>", centred at
    // `position`, turned by `orientation`. Both must be in the catalogue.
    render::MeshInstance ball(int number, const glm::vec3& position, const glm::quat& orientation) const;
    // The mesh and material "cue" with its tip at `tip`, pointing along `direction`.
    render::MeshInstance cue(const glm::vec3& tip, const glm::vec3& direction) const;

private:
    render::MeshInstance instance(std::string_view mesh, std::string_view material,
                                  const glm::mat4& model) const;

    std::map<std::string, Mesh, std::less<>> m_meshes;
    std::map<std::string, render::MaterialId, std::less<>> m_materials;
};

}  // namespace Baizora::pool
