// Renders ball maps onto lit spheres, to check by eye that the maps wrap the way the 3D view wraps them.
#pragma once

#include <vector>

#include "art/Canvas.h"

namespace Baizora::Art {

// One row of balls per view: first with the u = 0.75 disc facing the viewer, then turned and tilted.
Canvas ballContactSheet(const std::vector<Canvas>& maps, int ballSize);

}  // namespace Baizora::Art
