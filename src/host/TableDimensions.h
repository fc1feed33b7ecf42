#pragma once
// A pool table's dimensions: the measures its colliders are generated from and its drawing is built
// from, so the balls hit what the player sees. The table generator writes them beside the colliders.
// World units (one ball diameter, 57.15 mm) and degrees; y 0 is the bed, the long axis is x and the
// head end at -x. The defaults are the generator's 9-foot table.
namespace Baizora {

struct TableDimensions {
    float halfLength = 22.22f;   // bed inside the cushion noses, along x
    float halfWidth = 11.11f;    // along z
    float cornerMouth = 2.012f;  // between the jaw points of a corner pocket
    float sideMouth = 2.257f;
    // Between a cushion's nose line and the facing at its jaw, measured through the cushion.
    float cornerFacingDeg = 142.0f;
    float sideFacingDeg = 104.0f;
    float noseHeight = 0.635f;    // cushion nose above the bed
    float cushionWidth = 0.889f;  // from the nose back to the rail
    // The cushion's face leans back this far below the nose, so a ball on the cloth meets only the nose.
    float cushionFaceSlopeDeg = 30.0f;
    float cushionSlab = 0.8f;  // the rubber's thickness behind the leaning face
    float railSetback = 0.3f;  // from the nose line back to the rail's upright front
    // A side pocket's facings are upright and stand this far behind the nose line, where a ball's
    // equator is when it touches a nose.
    float sideFacingInset = 0.018569839f;
    float railWidth = 2.22f;
    float railHeight = 1.05f;  // the rail's flat top above the bed
    // Slate between the mouth line and the edge of the pocket opening, along the pocket's axis.
    float cornerShelf = 0.5f, sideShelf = 0.1f;
    float cornerPocketRadius = 1.0f;  // the opening cut in the slate
    float sidePocketRadius = 1.1f;
    float pocketDepth = 1.8f;       // the drawn cup under an opening
    float dropDepth = 0.02f;        // how far a ball sinks into an opening before it counts as pocketed
    float railEdgeRadius = 0.28f;   // rounding of the rail's outer edge
    float railCornerRadius = 1.6f;  // the rail's outer corners seen from above
    float apronDepth = 3.2f;        // the apron below the bed
    float bedHeight = 13.4f;        // bed above the floor

    bool operator==(const TableDimensions&) const = default;
};

}  // namespace Baizora
