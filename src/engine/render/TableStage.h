#pragma once
// The table, its balls and the cue, uploaded once to a renderer: adds the still table parts to a
// frame and makes the instances of balls and cue that move. The engine's glue and the renderer's
// tests and benchmarks set up their scenes through it.
#include <array>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/RenderScene.h"
#include "host/TableDimensions.h"

namespace Baizora::render {

class GlRenderer;

class TableStage {
public:
    // Ball maps are "balls/ball0" (the cue ball) to "balls/ball15".
    TableStage(GlRenderer& renderer, const TableDimensions& table);

    // The still parts: room, floor, frame, rails, cushions, cloth, sights and pocket liners.
    void addTable(RenderScene& scene) const;
    // Ball `number` (0 the cue ball) of radius 0.5 centred at `position`, turned by `orientation`.
    MeshInstance ball(int number, const glm::vec3& position, const glm::quat& orientation) const;
    // The cue with its tip at `tip`, pointing along `direction`.
    MeshInstance cue(const glm::vec3& tip, const glm::vec3& direction) const;

    // A camera at `eye` looking at `target` with a vertical field of view in degrees.
    static CameraView camera(const glm::vec3& eye, const glm::vec3& target, float fovDeg,
                             glm::ivec2 viewport);
    // The view of a player standing behind the head string, eyes at about 1.6 m: the whole bed in
    // the frame, the foot rail at the top, the near pockets just inside the bottom corners.
    static CameraView matchCamera(const TableDimensions& table, glm::ivec2 viewport);
    // The lamp over the middle of this table.
    static LightSetup lights(const TableDimensions& table);

private:
    std::vector<MeshInstance> m_table;
    MeshId m_sphere, m_cue;
    std::array<MaterialId, 16> m_balls{};
    MaterialId m_cueMaterial;
};

}  // namespace Baizora::render
