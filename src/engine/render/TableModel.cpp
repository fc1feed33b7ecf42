/*
 * Describes the table's dimensions to a visitor, one named value at a time with the range it may
 * take, and keeps the component in its world's render list while it is enabled. The renderer finds
 * tables through that list, so a disabled one is neither drawn nor consulted for lighting.
 */
#include "host/TableModel.h"

#include "engine/render/RenderLists.h"
#include "host/Fields.h"

namespace Baizora {

void TableModel::visitFields(FieldVisitor& v) {
    const Bounds positive = Bounds::above(0.0);
    const Bounds atLeastZero = Bounds::atLeast(0.0);
    v.field("halfLength", halfLength, positive);
    v.field("halfWidth", halfWidth, positive);
    v.field("cornerMouth", cornerMouth, positive);
    v.field("sideMouth", sideMouth, positive);
    // Facing angles run from square to the rail line at 90 degrees to no turn at all at 180.
    v.field("cornerFacingDeg", cornerFacingDeg, Bounds{90.0, 180.0});
    v.field("sideFacingDeg", sideFacingDeg, Bounds{90.0, 180.0});
    v.field("noseHeight", noseHeight, positive);
    v.field("cushionWidth", cushionWidth, positive);
    v.field("cushionFaceSlopeDeg", cushionFaceSlopeDeg, Bounds{0.0, 90.0});
    v.field("cushionSlab", cushionSlab, positive);
    // Setbacks, insets, shelves and rounding radii may be zero, which leaves the feature out; the
    // sizes held to positive may not.
    v.field("railSetback", railSetback, atLeastZero);
    v.field("sideFacingInset", sideFacingInset, atLeastZero);
    v.field("railWidth", railWidth, positive);
    v.field("railHeight", railHeight, positive);
    v.field("cornerShelf", cornerShelf, atLeastZero);
    v.field("sideShelf", sideShelf, atLeastZero);
    v.field("cornerPocketRadius", cornerPocketRadius, positive);
    v.field("sidePocketRadius", sidePocketRadius, positive);
    v.field("pocketDepth", pocketDepth, positive);
    v.field("dropDepth", dropDepth, positive);
    v.field("railEdgeRadius", railEdgeRadius, atLeastZero);
    v.field("railCornerRadius", railCornerRadius, atLeastZero);
    v.field("apronDepth", apronDepth, positive);
    v.field("bedHeight", bedHeight, positive);
}

void TableModel::onEnable() {
    RenderLists::of(world()).all<TableModel>().join(*this);
}

// Mirrors onEnable: without it the list would keep pointing at a component that is disabled or
// gone.
void TableModel::onDisable() {
    RenderLists::of(world()).all<TableModel>().leave(*this);
}

}  // namespace Baizora
