/*
 * Uploads the meshes and materials of one table, sixteen balls and a cue when constructed, then
 * hands out light instances that refer to them by id. The still parts are copied into a scene as
 * they are, while balls and cue get a fresh model matrix per call. The static helpers need no
 * stage: they derive a camera and the lights from dimensions and a viewport alone. The ids belong
 * to the renderer given to the constructor, so scenes built here must be drawn by that one.
 */
#include "engine/render/TableStage.h"

#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/GlRenderer.h"
#include "engine/render/mesh/CueMesh.h"
#include "engine/render/mesh/MeshShapes.h"
#include "engine/render/mesh/TableBuilder.h"

namespace Baizora::render {

TableStage::TableStage(GlRenderer& renderer, const TableDimensions& table) {
    for (const TablePart& part : buildTable(table)) {
        MeshInstance instance;
        instance.mesh = renderer.addMesh(part.mesh);
        instance.material = renderer.addMaterial(tableMaterial(part.kind));
        instance.isStatic = true;
        m_table.push_back(instance);
    }
    // Enough facets for a smooth outline at any distance the game shows a ball; every triangle costs
    // vertex work on the CPU with a software rasteriser.
    m_sphere = renderer.addMesh(makeSphere(0.5f, 32, 16));
    // The sixteen balls share one mesh and differ by material; the index is the ball number, so
    // ball 8 takes "balls/ball8".
    for (int i = 0; i < 16; ++i) {
        Material m;
        m.texture = "balls/ball" + std::to_string(i);
        m.specular = 0.25f;
        m.shininess = 40.0f;
        m.gloss = 1.0f;
        m_balls[static_cast<std::size_t>(i)] = renderer.addMaterial(m);
    }
    m_cue = renderer.addMesh(makeCue());
    Material cueMaterial;
    cueMaterial.specular = 0.4f;
    cueMaterial.shininess = 60.0f;
    cueMaterial.gloss = 0.3f;
    m_cueMaterial = renderer.addMaterial(cueMaterial);
}

void TableStage::addTable(RenderScene& scene) const {
    scene.meshes.insert(scene.meshes.end(), m_table.begin(), m_table.end());
}

MeshInstance TableStage::ball(int number, const glm::vec3& position, const glm::quat& orientation) const {
    MeshInstance m;
    m.mesh = m_sphere;
    // The mask keeps the index inside the array: 16 wraps to 0 and -1 to 15.
    m.material = m_balls[static_cast<std::size_t>(number & 15)];
    // Turns the ball about its own centre before moving it; the other order would swing it around
    // the origin. No scale is needed, as the mesh already has radius 0.5.
    m.model = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(orientation);
    m.castsShadow = true;
    return m;
}

MeshInstance TableStage::cue(const glm::vec3& tip, const glm::vec3& direction) const {
    MeshInstance m;
    m.mesh = m_cue;
    m.material = m_cueMaterial;
    // The cue mesh points along +z; turn +z onto the direction, keeping its roll level.
    const glm::vec3 f = glm::normalize(direction);
    // The helper axis is world up, or +x once the direction is within about 8 degrees of vertical,
    // where a cross product with up would shrink towards zero. For direction (0, 0, 1), side is
    // (1, 0, 0) and up is (0, 1, 0), so the mesh is not turned. The direction may have any length
    // but zero.
    const glm::vec3 side =
        glm::normalize(glm::cross(glm::abs(f.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0), f));
    const glm::vec3 up = glm::cross(f, side);
    m.model = glm::mat4(glm::vec4(side, 0.0f), glm::vec4(up, 0.0f), glm::vec4(f, 0.0f), glm::vec4(tip, 1.0f));
    return m;
}

CameraView TableStage::camera(const glm::vec3& eye, const glm::vec3& target, float fovDeg,
                              glm::ivec2 viewport) {
    CameraView c;
    c.position = eye;
    c.viewportSize = viewport;
    c.view = glm::lookAt(eye, target, glm::vec3(0.0f, 1.0f, 0.0f));
    // A window of height 0, as when minimised, counts as one pixel high, so the division stays
    // finite.
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    c.projection = glm::perspective(glm::radians(fovDeg), aspect, 0.5f, 400.0f);
    return c;
}

CameraView TableStage::matchCamera(const TableDimensions& table, glm::ivec2 viewport) {
    const float headRail = table.halfLength + table.cushionWidth + table.railWidth;
    return camera({-headRail - 19.0f, 25.0f, 0.0f}, {-1.5f, -4.5f, 0.0f}, 36.0f, viewport);
}

LightSetup TableStage::lights(const TableDimensions& table) {
    LightSetup l;
    l.lamps.front().position = {0.0f, 22.0f, 0.0f};
    l.lamps.front().poolRadius = table.halfLength + table.railWidth + 12.0f;
    // The room stays well below the table's light, so that the eye stays on the balls.
    l.ambient = {0.075f, 0.055f, 0.04f};
    return l;
}

}  // namespace Baizora::render
