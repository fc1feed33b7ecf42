// The table's surface pictures, all tileable: cloth, rail wood, pocket leather, and the inlaid sight.
#pragma once

#include "art/Canvas.h"

namespace Baizora::Art {

// Tournament-green cloth with a faint fine weave and a soft nap; 512 x 512, tiles both ways.
Canvas clothTexture();
// Dark rail wood, the grain running along x; 1024 x 256, tiles both ways.
Canvas woodTexture();
// Dark pebbled pocket-liner leather; 256 x 256, tiles both ways.
Canvas leatherTexture();
// A pale mother-of-pearl diamond on transparency, its long axis along x; 128 x 64.
Canvas sightTexture();

// Grain of a flat-sawn board at (x, y) in pixels of a board `width` x `height` (tileable at that size):
// 0 for early wood, towards 1 in the dark late-wood lines; `seed` picks the board.
float woodGrain(float x, float y, int width, int height, float rings, unsigned char seed);

}  // namespace Baizora::Art
