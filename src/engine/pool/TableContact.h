#pragma once
// Which of the table's contacts a pair of surfaces makes, for shaping the contact before the solver
// sees it: the cloth under a ball, two balls, a ball against rubber (a cushion or a pocket's facing),
// or anything else, which is left as it is.
#include "host/Collider.h"

namespace Baizora {

enum class TableContact { CLOTH, BALLS, RUBBER, OTHER };

inline TableContact tableContact(PhysicsMaterial a, PhysicsMaterial b) {
    if (a == PhysicsMaterial::CLOTH || b == PhysicsMaterial::CLOTH) return TableContact::CLOTH;
    if (a == PhysicsMaterial::BALL && b == PhysicsMaterial::BALL) return TableContact::BALLS;
    const auto rubber = [](PhysicsMaterial m) {
        return m == PhysicsMaterial::CUSHION || m == PhysicsMaterial::FACING;
    };
    return rubber(a) || rubber(b) ? TableContact::RUBBER : TableContact::OTHER;
}

// A sphere meets a flat face, or any solid that is not a sphere, at one point. The solver is given
// only the deepest of the points a contact has gathered over earlier steps, each of which would cost
// it a contact of its own.
inline bool meetsAtOnePoint(TableContact kind, bool aIsSphere, bool bIsSphere) {
    return kind != TableContact::BALLS && aIsSphere != bIsSphere;
}

}  // namespace Baizora
