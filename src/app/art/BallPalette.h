// The colours of a pool set, shared by the ball icons and the ball maps so that both match.
#pragma once

#include "art/Colour.h"

namespace Baizora::Art {

// 1 yellow, 2 blue, 3 red, 4 purple, 5 orange, 6 green, 7 maroon, 8 black; 9 to 15 repeat 1 to 7.
Rgb ballColour(int number);
// 9 to 15 wear their colour as a band on white.
inline bool isStripe(int number) {
    return number > 8;
}

constexpr Rgb kNumberDiscWhite{0.98f, 0.98f, 0.95f};
constexpr Rgb kStripeWhite{0.96f, 0.95f, 0.90f};
constexpr Rgb kCueBallWhite{0.97f, 0.96f, 0.92f};
constexpr Rgb kNumberInk{0.0f, 0.0f, 0.0f};

}  // namespace Baizora::Art
