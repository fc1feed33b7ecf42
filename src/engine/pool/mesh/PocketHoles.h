#pragma once
// Where the table's pocket openings are cut in the cloth: each hole's centre on the bed plane and its
// radius, as the generated colliders place them.
#include <array>

#include <glm/glm.hpp>

#include "host/TableDimensions.h"

namespace Baizora::pool {

struct PocketHole {
    glm::vec2 centre{0.0f};  // (x, z)
    float radius = 1.0f;
};

// The six holes: the four corners (head-top, foot-top, head-bottom, foot-bottom) then the two sides
// (top, bottom); "top" is +z.
std::array<PocketHole, 6> pocketHoles(const TableDimensions& table);

}  // namespace Baizora::pool
