#include "art/RoomTextures.h"

#include <cmath>

#include "art/Noise.h"
#include "art/TableTextures.h"

namespace Baizora::Art {

Canvas floorTexture() {
    // The floor is seen only at the screen's edges, far off and at a slant.
    constexpr int kSize = 512, kBoards = 8, kBoardHeight = kSize / kBoards;
    const Rgb early = hex(0x3e2819), late = hex(0x26170d);
    Canvas floor(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        const int row = y / kBoardHeight, inBoard = y % kBoardHeight;
        // One joint a row, staggered from row to row.
        const int shift = static_cast<int>(hash01(row, 0, 3) * kSize);
        const float tone = 0.85f + 0.3f * hash01(row, 1, 5);
        for (int x = 0; x < kSize; ++x) {
            const int along = (x + shift) % kSize;
            const float grain = woodGrain(static_cast<float>(along), static_cast<float>(y), kSize, kSize,
                                          48.0f, static_cast<unsigned char>(row * 13));
            Rgb c = mix(early, late, 0.7f * grain) * tone;
            // Dark seams between boards, slightly bevelled.
            const int edge = std::min({inBoard, kBoardHeight - 1 - inBoard, along, kSize - 1 - along});
            if (edge == 0)
                c = c * 0.3f;
            else if (edge == 1)
                c = c * 0.75f;
            floor.at(x, y) = {clamped(c), 1};
        }
    }
    return floor;
}

Canvas wallTexture() {
    constexpr int kSize = 512, kStripe = 128;
    const Rgb broad = hex(0x47170f), narrow = hex(0x5a2214), line = hex(0x8a5a2e);
    Canvas wall(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // A regency stripe: a broad band, a lighter one, and fine gold lines between them.
            const int at = x % kStripe;
            Rgb c = at < 72 ? broad : narrow;
            if (at == 74 || at == 75 || at == 124 || at == 125) c = mix(c, line, 0.55f);
            // Woven fabric: each thread a slightly different shade, and a slow unevenness of the dye.
            const float threads = 0.5f * (hash01(x, 0, 71) + hash01(0, y, 72)) - 0.5f;
            const float dye = tileFbm(fx / 64.0f, fy / 64.0f, kSize / 64, kSize / 64, 3, 61);
            wall.at(x, y) = {clamped(c * (1.0f + 0.08f * threads + 0.05f * dye)), 1};
        }
    return wall;
}

}  // namespace Baizora::Art
