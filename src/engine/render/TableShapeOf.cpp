#include "engine/render/TableShapeOf.h"

#include <cmath>

#include "host/TableModel.h"

namespace Baizora {

render::TableShape tableShapeOf(const TableModel& m) {
    render::TableShape s;
    s.halfLength = m.halfLength;
    s.halfWidth = m.halfWidth;
    s.cornerMouth = m.cornerMouth;
    s.sideMouth = m.sideMouth;
    s.cornerFacingDeg = m.cornerFacingDeg;
    s.sideFacingDeg = m.sideFacingDeg;
    s.noseHeight = m.noseHeight;
    s.cushionWidth = m.cushionWidth;
    s.railWidth = m.railWidth;
    s.railHeight = m.railHeight;
    s.cornerPocketRadius = m.cornerPocketRadius;
    s.sidePocketRadius = m.sidePocketRadius;
    // A corner opening's centre lies shelf + radius behind the middle of its mouth, along the diagonal
    // from the corner point of the nose lines; that middle is half a mouth in from the point.
    s.cornerPocketOffset = (m.cornerShelf + m.cornerPocketRadius - m.cornerMouth / 2.0f) / std::sqrt(2.0f);
    s.sidePocketOffset = m.sideShelf + m.sidePocketRadius;
    s.bedHeight = m.bedHeight;
    return s;
}

}  // namespace Baizora
