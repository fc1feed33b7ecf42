/*
 * Tests a ball's centre against a thin horizontal slab.
 */
#include "game/table/TableBounds.h"

#include <cmath>

#include "host/Fields.h"

namespace Baizora {

void TableBounds::visitFields(FieldVisitor& v) {
    v.field("xMin", xMin);
    v.field("xMax", xMax);
    v.field("zMin", zMin);
    v.field("zMax", zMax);
    v.field("bedY", bedY);
    v.field("ballRadius", ballRadius, Bounds::above(0.0));
    v.field("pocketReach", pocketReach, Bounds::atLeast(0.0));
    v.field("floorY", floorY);
}

bool TableBounds::holdsBallAt(glm::vec3 c) const {
    constexpr float kSlack = 0.05f;
    // pocketReach widens the slab sideways only: with the defaults a centre passes at heights
    // between 0.45 and 0.55 and x up to 22.27.
    const float reach = kSlack + pocketReach;
    return std::abs(c.y - (bedY + ballRadius)) < kSlack && c.x >= xMin - reach && c.x <= xMax + reach &&
           c.z >= zMin - reach && c.z <= zMax + reach;
}

}  // namespace Baizora
