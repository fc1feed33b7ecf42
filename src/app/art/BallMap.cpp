#include "art/BallMap.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "art/BallPalette.h"
#include "art/Font.h"

namespace Baizora::Art {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kInkSize = 256;  // the number's mask spans the disc's diameter
constexpr int kSamples = 4;    // per texel along each axis: smooth disc rims and glyph edges
// The cue ball's small red dots mark its spin; their radius seen face on, as a fraction of the ball's.
constexpr float kCueDotRadius = 0.07f;
constexpr Rgb kCueDotRed{0.78f, 0.10f, 0.10f};

// A flat decal laid on the ball at longitude u: its centre, and the directions of its right and top.
struct Decal {
    glm::vec3 centre, right, up;
};

Decal decalAt(float u) {
    const float p = u * 2 * kPi;
    return {ballMapDirection(u, 0.5f), {-std::sin(p), 0, -std::cos(p)}, {0, 1, 0}};
}

}  // namespace

glm::vec3 ballMapDirection(float u, float v) {
    const float p = u * 2 * kPi, t = v * kPi;
    return {std::sin(t) * std::cos(p), std::cos(t), -std::sin(t) * std::sin(p)};
}

Canvas ballMap(const Font& font, int number) {
    using L = BallMapLayout;
    const std::string label = std::to_string(number);
    const Coverage ink = font.ink(label, number < 10 ? 0.78f * kInkSize : 0.68f * kInkSize, kInkSize);
    const Decal decals[2] = {decalAt(L::kDiscU[0]), decalAt(L::kDiscU[1])};
    const Rgb base = ballColour(number);

    auto colourAt = [&](glm::vec3 d) -> Rgb {
        for (const Decal& decal : decals) {
            if (glm::dot(d, decal.centre) <= 0) continue;
            // Orthographic onto the disc's plane, so the number reads true when the disc faces the eye.
            const float x = glm::dot(d, decal.right), y = glm::dot(d, decal.up);
            const float r = std::hypot(x, y);
            if (number == 0) {
                if (r < kCueDotRadius) return kCueDotRed;
                continue;
            }
            if (r >= L::kDiscRadius) continue;
            const float half = 0.5f * kInkSize;
            const float t = ink.sample(half + x / L::kDiscRadius * half, half - y / L::kDiscRadius * half);
            return mix(kNumberDiscWhite, kNumberInk, t);
        }
        if (number == 0) return kCueBallWhite;
        if (isStripe(number) && std::abs(d.y) >= L::kStripeHalfHeight) return kStripeWhite;
        return base;
    };

    Canvas map(L::kWidth, L::kHeight);
    for (int y = 0; y < L::kHeight; ++y)
        for (int x = 0; x < L::kWidth; ++x) {
            Rgb sum{0, 0, 0};
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    const float u =
                        (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / kSamples) / L::kWidth;
                    const float v =
                        (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / kSamples) / L::kHeight;
                    sum = sum + colourAt(ballMapDirection(u, v));
                }
            map.at(x, y) = {sum * (1.0f / (kSamples * kSamples)), 1.0f};
        }
    return map;
}

}  // namespace Baizora::Art
