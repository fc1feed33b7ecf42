#pragma once
// The dimensions the visual table is built from, in world units (one ball diameter, 57.15 mm).
// y 0 is the bed, the long axis is x and the head end is at -x. The defaults are a 9-foot table;
// the engine fills these from the table's TableModel so that the balls hit what the player sees.
#include <array>

#include <glm/glm.hpp>

namespace Baizora::render {

struct TableShape {
    float halfLength = 22.22f;       // bed inside the cushion noses, along x
    float halfWidth = 11.11f;        // along z
    float cornerMouth = 2.012f;      // 115 mm between the jaw points of a corner pocket
    float sideMouth = 2.257f;        // 129 mm between the jaw points of a side pocket
    float cornerFacingDeg = 142.0f;  // angle between the cushion nose line and the pocket facing
    float sideFacingDeg = 104.0f;
    float noseHeight = 0.635f;         // cushion nose above the bed
    float cushionWidth = 0.889f;       // nose to rail, 2 inches
    float railWidth = 2.4f;            // wood visible beyond the cushions
    float railHeight = 0.78f;          // top of rails and cushions above the bed
    float cornerPocketRadius = 1.05f;  // the hole, and the rail's cut-out
    float sidePocketRadius = 1.0f;
    float cornerPocketOffset = 0.45f;  // corner hole centre beyond the nose lines' corner, along x and z
    float sidePocketOffset = 0.75f;    // side hole centre beyond the long nose line
    float bedHeight = 13.4f;           // bed above the floor (765 mm)
};

// Where a pocket's hole is: its centre on the bed plane (x, z) and radius.
struct PocketHole {
    glm::vec2 centre{0.0f};
    float radius = 1.0f;
};

// The six holes: the four corners (head-top, foot-top, head-bottom, foot-bottom) then the two sides
// (top, bottom); "top" is +z.
std::array<PocketHole, 6> pocketHoles(const TableShape& table);

}  // namespace Baizora::render
