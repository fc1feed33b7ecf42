#pragma once
// The table's dimensions: what the renderer builds the visible table from (cloth, cushions, rails with
// sights, pocket liners, frame, floor and room), and what the shot runner checks placed balls against.
// The table generator writes them from the same constants as the colliders, so the balls hit what the
// player sees. World units (one ball diameter) and degrees; y 0 is the bed, the long axis is x and the
// head end at -x. The defaults are the generator's 9-foot table.
#include "host/Component.h"

namespace Baizora {

class TableModel final : public Component {
public:
    float halfLength = 22.22f;   // bed inside the cushion noses, along x
    float halfWidth = 11.11f;    // along z
    float cornerMouth = 2.012f;  // between the jaw points of a corner pocket
    float sideMouth = 2.257f;
    // Between a cushion's nose line and the facing at its jaw, measured through the cushion.
    float cornerFacingDeg = 142.0f;
    float sideFacingDeg = 104.0f;
    float noseHeight = 0.635f;    // cushion nose above the bed
    float cushionWidth = 0.889f;  // from the nose back to the rail
    float railWidth = 2.22f;
    float railHeight = 1.05f;  // the rail's flat top above the bed
    // Slate between the mouth line and the edge of the pocket opening, along the pocket's axis.
    float cornerShelf = 0.5f, sideShelf = 0.1f;
    float cornerPocketRadius = 1.0f;  // the opening cut in the slate
    float sidePocketRadius = 1.1f;
    float dropDepth = 0.02f;  // how far a ball sinks into an opening before it counts as pocketed
    float bedHeight = 13.4f;  // bed above the floor

    void visitFields(FieldVisitor& v) override;
};

}  // namespace Baizora
