#pragma once
// The visible table: cloth, cushions, rails with sights, pocket liners, frame, floor and room, built
// by the renderer from these dimensions. The table generator writes them from the same constants as
// the physics table, so the balls hit what the player sees. World units (one ball diameter); y 0 is
// the bed, the long axis is x and the head end at -x.
#include "host/Component.h"

namespace Baizora {

class TableModel final : public Component {
public:
    float halfLength = 22.22f;   // bed inside the cushion noses, along x
    float halfWidth = 11.11f;    // along z
    float cornerMouth = 2.012f;  // between the jaw points of a corner pocket
    float sideMouth = 2.257f;
    float cornerFacingDeg = 142.0f;  // between the cushion nose line and the pocket facing
    float sideFacingDeg = 104.0f;
    float noseHeight = 0.635f;  // cushion nose above the bed
    float cushionWidth = 0.889f;
    float railWidth = 2.4f;
    float railHeight = 0.78f;
    float cornerPocketRadius = 1.05f;
    float sidePocketRadius = 1.0f;
    float cornerPocketOffset = 0.45f;  // corner hole centre beyond the nose lines' corner
    float sidePocketOffset = 0.75f;    // side hole centre beyond the long nose line
    float bedHeight = 13.4f;           // bed above the floor

    void visitFields(FieldVisitor& v) override;
};

}  // namespace Baizora
