/*
 * Exposes the table's measurements as named fields with limits; it computes nothing from them.
 */
#include "game/table/TableGeometry.h"

#include "host/Fields.h"

namespace Baizora {

void TableGeometry::visitFields(FieldVisitor& v) {
    const Bounds positive = Bounds::above(0.0);
    v.field("bedLength", bedLength, positive);
    v.field("bedWidth", bedWidth, positive);
    v.field("cornerMouth", cornerMouth, positive);
    v.field("sideMouth", sideMouth, positive);
    // At 90 the facing stands square to the nose, at 180 it carries on in the nose's line.
    v.field("cornerFacingAngle", cornerFacingAngle, Bounds{90.0, 180.0});
    v.field("sideFacingAngle", sideFacingAngle, Bounds{90.0, 180.0});
    v.field("noseHeight", noseHeight, positive);
    v.field("cushionWidth", cushionWidth, positive);
    v.field("railWidth", railWidth, positive);
    // Shelves, unlike the other lengths, may be zero: the opening then begins at the mouth line.
    v.field("cornerShelf", cornerShelf, Bounds::atLeast(0.0));
    v.field("sideShelf", sideShelf, Bounds::atLeast(0.0));
    v.field("cornerOpeningRadius", cornerOpeningRadius, positive);
    v.field("sideOpeningRadius", sideOpeningRadius, positive);
    v.field("dropDepth", dropDepth, positive);
}

}  // namespace Baizora
