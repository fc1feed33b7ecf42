#include "host/TableModel.h"

#include "host/Fields.h"

namespace Baizora {

void TableModel::visitFields(FieldVisitor& v) {
    const Bounds positive = Bounds::above(0.0);
    v.field("halfLength", halfLength, positive);
    v.field("halfWidth", halfWidth, positive);
    v.field("cornerMouth", cornerMouth, positive);
    v.field("sideMouth", sideMouth, positive);
    v.field("cornerFacingDeg", cornerFacingDeg, Bounds{90.0, 180.0});
    v.field("sideFacingDeg", sideFacingDeg, Bounds{90.0, 180.0});
    v.field("noseHeight", noseHeight, positive);
    v.field("cushionWidth", cushionWidth, positive);
    v.field("railWidth", railWidth, positive);
    v.field("railHeight", railHeight, positive);
    v.field("cornerShelf", cornerShelf, Bounds::atLeast(0.0));
    v.field("sideShelf", sideShelf, Bounds::atLeast(0.0));
    v.field("cornerPocketRadius", cornerPocketRadius, positive);
    v.field("sidePocketRadius", sidePocketRadius, positive);
    v.field("dropDepth", dropDepth, positive);
    v.field("bedHeight", bedHeight, positive);
}

}  // namespace Baizora
