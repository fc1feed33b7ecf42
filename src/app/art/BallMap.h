// The surface map of a pool ball, equirectangular, as the 3D view wraps it around the ball:
// u = longitude / 360 degrees about the ball's local +y axis, v = 0 at the north pole (+y) to 1 at the
// south pole; row 0 of the picture is v = 0. The point of (u, v) is +x turned by 360u degrees about +y
// (right-handed) and tilted to polar angle 180v degrees: (sin t cos p, cos t, -sin t sin p).
// The two number discs are centred on the equator at u = 0.25 (-z) and u = 0.75 (+z), upright (their
// top towards +y) and reading left to right as seen from outside the ball.
#pragma once

#include <glm/vec3.hpp>

#include "art/Canvas.h"

namespace Baizora::Art {

class Font;

struct BallMapLayout {
    // A ball is at most about 60 pixels across on a 1920 x 1080 screen: 256 texels round its equator
    // still give each screen pixel more than one.
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 128;
    static constexpr float kDiscU[2] = {0.25f, 0.75f};
    // The number disc's radius seen face on, as a fraction of the ball's radius.
    static constexpr float kDiscRadius = 0.40f;
    // The stripe band covers |y| below this fraction of the radius: 45 % of the ball's height.
    static constexpr float kStripeHalfHeight = 0.45f;
};

// The unit vector on the ball for map coordinates (u, v).
glm::vec3 ballMapDirection(float u, float v);

// The map of ball `number`: 0 the cue ball, 1 to 8 solids, 9 to 15 stripes.
Canvas ballMap(const Font& font, int number);

}  // namespace Baizora::Art
