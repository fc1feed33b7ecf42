#pragma once
// The dimensions a table's cushions and pockets were built from (scripts/make-tables.py writes
// them with the colliders), so that a drawing of the table matches what the balls meet.
// World units (ball diameters) and degrees.
#include "host/Component.h"

namespace Baizora {

class TableGeometry final : public Component {
public:
    float bedLength = 44.44f, bedWidth = 22.22f;     // inside the cushion noses
    float cornerMouth = 2.012f, sideMouth = 2.257f;  // between the jaw points
    // Angle between a cushion's nose and the facing at its jaw, measured through the cushion.
    float cornerFacingAngle = 142.0f, sideFacingAngle = 104.0f;
    float noseHeight = 0.635f;    // above the bed
    float cushionWidth = 0.889f;  // from the nose back to the rail
    float railWidth = 2.22f;
    // Slate between the mouth line and the edge of the pocket opening, along the pocket's axis.
    float cornerShelf = 0.5f, sideShelf = 0.1f;
    float cornerOpeningRadius = 1.0f, sideOpeningRadius = 1.1f;
    float dropDepth = 0.02f;  // how far a ball sinks into an opening before it counts as pocketed

    void visitFields(FieldVisitor& v) override;
};

}  // namespace Baizora
