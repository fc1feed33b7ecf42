/*
 * Computes repeatable noise from coordinates and a seed, with no stored state. Fractal noise sums
 * wrapped Perlin octaves, and the cellular noise scatters one hashed point in each cell and
 * measures the distance to the closest two. Both tile because the lattice or cell indices wrap at
 * the period.
 */
#include "art/Noise.h"

#include <cmath>
#include <limits>

#include <stb_perlin.h>

namespace Baizora::Art {

float tileFbm(float x, float y, int periodX, int periodY, int octaves, unsigned char seed, float gain) {
    float sum = 0, amplitude = 1, norm = 0;
    int frequency = 1;
    for (int o = 0; o < octaves; ++o) {
        const float f = static_cast<float>(frequency);
        // Position and wrap period grow by the same factor, so every octave still fits the tile.
        // The changing z and seed keep the octaves from being scaled copies of one another.
        sum += amplitude * stb_perlin_noise3_wrap_nonpow2(x * f, y * f, static_cast<float>(o) * 7.31f,
                                                          periodX * frequency, periodY * frequency, 0,
                                                          static_cast<unsigned char>(seed + o * 17));
        norm += amplitude;
        amplitude *= gain;
        frequency *= 2;
    }
    // Dividing by the summed amplitudes keeps the range steady whatever the octave count, which
    // must be at least 1.
    return sum / norm * 1.6f;
}

float hash01(int x, int y, unsigned seed) {
    unsigned h =
        static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

CellDistances tileCells(float x, float y, int period, unsigned seed) {
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    float best = std::numeric_limits<float>::max(), next = best;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i, gy = cy + j;
            // The remainder of a negative number is negative in C++, hence the second step: cell
            // -1 with period 24 gives -1, then 23. The hash uses the wrapped cell but the position
            // the unwrapped one, so distances stay right across the seam.
            const int wx = ((gx % period) + period) % period, wy = ((gy % period) + period) % period;
            const float px = static_cast<float>(gx) + hash01(wx, wy, seed);
            const float py = static_cast<float>(gy) + hash01(wx, wy, seed + 1);
            const float d = std::hypot(px - x, py - y);
            if (d < best) {
                next = best;
                best = d;
            } else if (d < next) {
                next = d;
            }
        }
    return {best, next};
}

}  // namespace Baizora::Art
