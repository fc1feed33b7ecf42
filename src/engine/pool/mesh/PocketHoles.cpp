#include "engine/pool/mesh/PocketHoles.h"

#include <cmath>

namespace Baizora::pool {

std::array<PocketHole, 6> pocketHoles(const TableDimensions& t) {
    // A corner opening's centre lies shelf + radius behind the middle of its mouth, along the diagonal
    // from the corner point of the nose lines; that middle is half a mouth in from the point.
    const float corner = (t.cornerShelf + t.cornerPocketRadius - t.cornerMouth / 2.0f) / std::sqrt(2.0f);
    const float cx = t.halfLength + corner, cz = t.halfWidth + corner;
    const float sz = t.halfWidth + (t.sideShelf + t.sidePocketRadius);
    return {{{{-cx, cz}, t.cornerPocketRadius},
             {{cx, cz}, t.cornerPocketRadius},
             {{-cx, -cz}, t.cornerPocketRadius},
             {{cx, -cz}, t.cornerPocketRadius},
             {{0.0f, sz}, t.sidePocketRadius},
             {{0.0f, -sz}, t.sidePocketRadius}}};
}

}  // namespace Baizora::pool
