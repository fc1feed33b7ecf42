/*
 * Uploads the catalogue's meshes and materials to the renderer once, then builds mesh instances
 * from them by name. ball() and cue() only work out a model matrix and a name; instance() does the
 * lookups for both.
 */
#include "engine/pool/RenderAssets.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/GlRenderer.h"
#include "host/Assert.h"

namespace Baizora::pool {

RenderAssets::RenderAssets(render::GlRenderer& renderer, const RenderCatalogue& catalogue) {
    // Names act as keys: if one is listed twice, the later entry is the one found.
    for (const NamedMesh& mesh : catalogue.meshes)
        m_meshes[mesh.name] = Mesh{renderer.addMesh(buildMesh(mesh.shape)), mesh.castsShadow};
    for (const NamedMaterial& material : catalogue.materials)
        m_materials[material.name] = renderer.addMaterial(material.material);
}

const RenderAssets::Mesh* RenderAssets::mesh(std::string_view name) const {
    const auto it = m_meshes.find(name);
    return it == m_meshes.end() ? nullptr : &it->second;
}

std::optional<render::MaterialId> RenderAssets::material(std::string_view name) const {
    const auto it = m_materials.find(name);
    if (it == m_materials.end()) return std::nullopt;
    return it->second;
}

render::MeshInstance RenderAssets::instance(std::string_view meshName, std::string_view materialName,
                                            const glm::mat4& model) const {
    const Mesh* found = mesh(meshName);
    const std::optional<render::MaterialId> look = material(materialName);
    // Both lookups are dereferenced just below, so callers must pass names that the catalogue
    // lists.
    BAIZORA_ASSERT(found && look, "a mesh or material the render catalogue does not list");
    render::MeshInstance m;
    m.mesh = found->id;
    m.material = *look;
    m.model = model;
    m.castsShadow = found->castsShadow;
    return m;
}

render::MeshInstance RenderAssets::ball(int number, const glm::vec3& position,
                                        const glm::quat& orientation) const {
    // Ball 8 looks for the material "ball8". The rotation is applied before the translation, so
    // the ball turns about its own centre.
    return instance("sphere", "ball" + std::to_string(number),
                    glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(orientation));
}

render::MeshInstance RenderAssets::cue(const glm::vec3& tip, const glm::vec3& direction) const {
    // The cue mesh points along +z; turn +z onto the direction, keeping its roll level.
    const glm::vec3 f = glm::normalize(direction);
    // The cross product with world up gives a level side axis, but it shrinks to zero as the cue
    // nears the vertical; past 0.99 the x axis stands in. The direction itself must not be zero,
    // or normalizing it fails.
    const glm::vec3 side =
        glm::normalize(glm::cross(glm::abs(f.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0), f));
    const glm::vec3 up = glm::cross(f, side);
    // The columns are the images of the mesh's x, y and z axes and of its origin, so the mesh's
    // origin lands on the tip.
    return instance(
        "cue", "cue",
        glm::mat4(glm::vec4(side, 0.0f), glm::vec4(up, 0.0f), glm::vec4(f, 0.0f), glm::vec4(tip, 1.0f)));
}

}  // namespace Baizora::pool
