// Tileable noise for the surface textures: Perlin (stb_perlin) and cellular, both wrapping at a period.
#pragma once

namespace Baizora::Art {

// Fractal Perlin noise about 0 (roughly -1..1) at (x, y) in cells; it repeats every periodX x periodY
// cells (whole numbers), each octave doubling the frequency and the period. `seed` picks the pattern.
float tileFbm(float x, float y, int periodX, int periodY, int octaves, unsigned char seed, float gain = 0.5f);

// Distances to the nearest and second-nearest of one jittered point per cell, repeating every
// period x period cells; `x`, `y` in cells.
struct CellDistances {
    float nearest, second;
};
CellDistances tileCells(float x, float y, int period, unsigned seed);

// A repeatable pseudo-random number 0..1 for integer coordinates.
float hash01(int x, int y, unsigned seed);

}  // namespace Baizora::Art
