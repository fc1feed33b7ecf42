#pragma once
// The still table of one shape, uploaded once to a renderer: room, floor, frame, rails, cushions,
// cloth, sights and pocket liners, added to each frame. Also the views and the lamp the renderer's
// tests and benchmarks frame a table with.
#include <vector>

#include "engine/render/RenderScene.h"
#include "host/TableDimensions.h"

namespace Baizora::render {
class GlRenderer;
}

namespace Baizora::pool {

class TableStage {
public:
    TableStage(render::GlRenderer& renderer, const TableDimensions& table);

    void addTable(render::RenderScene& scene) const;

    // A camera at `eye` looking at `target` with a vertical field of view in degrees.
    static render::CameraView camera(const glm::vec3& eye, const glm::vec3& target, float fovDeg,
                                     glm::ivec2 viewport);
    // The view of a player standing behind the head string, eyes at about 1.6 m: the whole bed in
    // the frame, the foot rail at the top, the near pockets just inside the bottom corners.
    static render::CameraView matchCamera(const TableDimensions& table, glm::ivec2 viewport);
    // The lamp over the middle of this table.
    static render::LightSetup lights(const TableDimensions& table);

private:
    std::vector<render::MeshInstance> m_table;
};

}  // namespace Baizora::pool
