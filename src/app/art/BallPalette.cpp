/*
 * Gives each ball its colour from one table of eight, with stripes reusing the entries of the
 * solids.
 */
#include "art/BallPalette.h"

#include <array>

namespace Baizora::Art {

Rgb ballColour(int number) {
    static constexpr std::array<Rgb, 8> kColours{{{0.98f, 0.80f, 0.10f},
                                                  {0.10f, 0.25f, 0.75f},
                                                  {0.85f, 0.12f, 0.10f},
                                                  {0.40f, 0.15f, 0.60f},
                                                  {0.98f, 0.45f, 0.05f},
                                                  {0.05f, 0.55f, 0.25f},
                                                  {0.55f, 0.10f, 0.10f},
                                                  {0.06f, 0.06f, 0.06f}}};
    if (number < 1 || number > 15) return kCueBallWhite;
    // Ball 8 reads index 7; 9 to 15 start again at index 0, so 9 matches 1, and black stays with
    // the 8.
    return kColours[static_cast<std::size_t>(number <= 8 ? number - 1 : number - 9)];
}

}  // namespace Baizora::Art
