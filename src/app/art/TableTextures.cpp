#include "art/TableTextures.h"

#include <cmath>

#include "art/Noise.h"
#include "art/Shapes.h"

#include <glm/common.hpp>

namespace Baizora::Art {

namespace {

constexpr float kTurn = 6.28318531f;

float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

Canvas clothTexture() {
    constexpr int kSize = 512, kThread = 4;  // one weave repeat every 4 pixels
    const Rgb green = hex(0x1f6e3f);
    Canvas cloth(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // Twill: threads over and under on a diagonal, so the weave reads as cloth, not as a grid.
            const float warp = std::sin(kTurn * (fx + fy * 0.5f) / kThread);
            const float weft = std::sin(kTurn * (fy - fx * 0.5f) / kThread);
            const float weave = 0.5f * (warp * 0.6f + weft * 0.4f);
            const float nap = tileFbm(fx / 64.0f, fy / 64.0f, kSize / 64, kSize / 64, 4, 3);
            const float fibre = hash01(x, y, 11) - 0.5f;
            const float k = 1.0f + 0.035f * weave + 0.045f * nap + 0.05f * fibre;
            cloth.at(x, y) = {clamped(green * k), 1};
        }
    return cloth;
}

float woodGrain(float x, float y, int width, int height, float rings, unsigned char seed) {
    // The rings run along x; slow noise bends them, as a saw cut through a slightly curved log would.
    const float bend = tileFbm(x / 512.0f, y / 128.0f, width / 512, height / 128, 3, seed);
    const float fine =
        tileFbm(x / 64.0f, y / 4.0f, width / 64, height / 4, 2, static_cast<unsigned char>(seed + 40));
    const float ring = y / static_cast<float>(height) * rings + 1.2f * bend + 0.1f * fine;
    const float f = ring - std::floor(ring);
    return smoothstep(0.6f, 0.9f, f) * (1 - smoothstep(0.9f, 1.0f, f)) +
           0.25f * (1 - smoothstep(0.0f, 0.2f, f));
}

Canvas woodTexture() {
    constexpr int kWidth = 1024, kHeight = 256;
    const Rgb early = hex(0x5a2a16), late = hex(0x2a110a);
    Canvas wood(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float grain = woodGrain(fx, fy, kWidth, kHeight, 9.0f, 5);
            // Pores: short dark streaks drawn out along the grain.
            const float pores = tileFbm(fx / 16.0f, fy / 2.0f, kWidth / 16, kHeight / 2, 2, 77);
            const float figure = tileFbm(fx / 512.0f, fy / 128.0f, kWidth / 512, kHeight / 128, 3, 9);
            Rgb c = mix(early, late, 0.85f * grain);
            c = c * (1.0f - 0.18f * std::max(0.0f, pores) + 0.12f * figure);
            wood.at(x, y) = {clamped(c), 1};
        }
    return wood;
}

Canvas leatherTexture() {
    constexpr int kSize = 256, kCells = 24;
    const Rgb hide = hex(0x2b1a12);
    Canvas leather(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x) / kSize * kCells,
                        fy = static_cast<float>(y) / kSize * kCells;
            const CellDistances d = tileCells(fx, fy, kCells, 21);
            // Raised pebbles, darker creases between them, and a slow variation of the dye.
            const float crease = 1 - smoothstep(0.0f, 0.12f, d.second - d.nearest);
            const float pebble = 1 - smoothstep(0.0f, 0.7f, d.nearest);
            const float dye =
                tileFbm(static_cast<float>(x) / 64.0f, static_cast<float>(y) / 64.0f, 4, 4, 3, 31);
            const float k =
                0.85f + 0.25f * pebble - 0.45f * crease + 0.12f * dye + 0.06f * (hash01(x, y, 4) - 0.5f);
            leather.at(x, y) = {clamped(hide * k), 1};
        }
    return leather;
}

Canvas sightTexture() {
    constexpr int kWidth = 128, kHeight = 64;
    const Rgb pearl = hex(0xf2ecdc), rim = hex(0x8a7a5c);
    Canvas sight(kWidth, kHeight);
    const vec2 c(kWidth / 2.0f, kHeight / 2.0f);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // A diamond is where |dx|/a + |dy|/b < 1; scaled to pixels along its shorter axis.
            const vec2 q = glm::abs(p - c) / vec2(kWidth / 2.0f - 3, kHeight / 2.0f - 3);
            const float distance = (q.x + q.y - 1) * (kHeight / 2.0f - 3) * 0.9f;
            const float cover = coverageOf(distance);
            if (cover <= 0) continue;
            // Nacre: soft bands of sheen, a touch of rose and green, lighter towards the middle.
            const float sheen = tileFbm(p.x / 24.0f, p.y / 12.0f, 6, 6, 3, 51);
            const Rgb tint = mix(hex(0xf4e4e0), hex(0xe2f0e4), 0.5f + 0.5f * sheen);
            Rgb col = pearl * tint * (1.0f + 0.06f * sheen) * (1.08f - 0.12f * (q.x + q.y));
            col = mix(col, rim, 0.7f * (1 - coverageOf(distance + 2.0f)));  // a fine darker edge
            sight.at(x, y) = {clamped(col), cover};
        }
    return sight;
}

}  // namespace Baizora::Art
