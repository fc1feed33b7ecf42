/*
 * Uploads the table's parts on construction and keeps only their instances, which addTable appends
 * to a scene without clearing what is there. The static functions use none of that state: they
 * work out a camera or a lamp from their arguments alone.
 */
#include "engine/pool/TableStage.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/pool/mesh/TableBuilder.h"
#include "engine/render/gl/GlRenderer.h"

namespace Baizora::pool {

TableStage::TableStage(render::GlRenderer& renderer, const TableDimensions& table) {
    for (const TablePart& part : buildTable(table)) {
        render::MeshInstance instance;
        instance.mesh = renderer.addMesh(part.mesh);
        instance.material = renderer.addMaterial(tableMaterial(part.kind));
        instance.isStatic = true;
        m_table.push_back(instance);
    }
}

void TableStage::addTable(render::RenderScene& scene) const {
    scene.meshes.insert(scene.meshes.end(), m_table.begin(), m_table.end());
}

render::CameraView TableStage::camera(const glm::vec3& eye, const glm::vec3& target, float fovDeg,
                                      glm::ivec2 viewport) {
    render::CameraView c;
    c.position = eye;
    c.viewportSize = viewport;
    // The world's up is +y, so the eye must not be straight above or below the target.
    c.view = glm::lookAt(eye, target, glm::vec3(0.0f, 1.0f, 0.0f));
    // A viewport of zero height counts as one pixel high, which avoids a division by zero.
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    c.projection = glm::perspective(glm::radians(fovDeg), aspect, 0.5f, 400.0f);
    return c;
}

render::CameraView TableStage::matchCamera(const TableDimensions& table, glm::ivec2 viewport) {
    // The head end is at -x, so this distance is negated below to put the eye 19 units beyond the
    // rail's outer edge.
    const float headRail = table.halfLength + table.cushionWidth + table.railWidth;
    return camera({-headRail - 19.0f, 25.0f, 0.0f}, {-1.5f, -4.5f, 0.0f}, 36.0f, viewport);
}

render::LightSetup TableStage::lights(const TableDimensions& table) {
    render::LightSetup l;
    l.lamps.front().position = {0.0f, 22.0f, 0.0f};
    l.lamps.front().poolRadius = table.halfLength + table.railWidth + 12.0f;
    // The room stays well below the table's light, so that the eye stays on the balls.
    l.ambient = {0.075f, 0.055f, 0.04f};
    return l;
}

}  // namespace Baizora::pool
