#include "art/AppIcon.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "art/Font.h"
#include "art/ShadedBall.h"
#include "art/Shapes.h"

namespace Baizora::Art {

Canvas appIcon(const Font& font, int size) {
    constexpr int kOver = 4;
    const int big = size * kOver;
    const float s = static_cast<float>(big);
    Canvas icon(big, big);
    const vec2 c(s / 2, s / 2);
    const float margin = s * 0.04f;
    for (int y = 0; y < big; ++y)
        for (int x = 0; x < big; ++x) {
            const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float d = roundedBoxDistance(p, c, vec2(s / 2 - margin), s * 0.22f);
            const float cover = coverageOf(d / kOver);
            if (cover <= 0) continue;
            // A pool of lamp light on the cloth, darker to the corners, and a thin dark edge.
            const float fromLight = glm::length(p - vec2(s * 0.45f, s * 0.4f)) / s;
            Rgb cloth = mix(hex(0x36a05c), hex(0x0f4d29), std::clamp(fromLight * 1.5f, 0.0f, 1.0f));
            cloth = mix(hex(0x082a16), cloth, coverageOf(d / kOver + 1.0f));
            // The ball's soft shadow, down and to the right of it.
            const float shadow = glm::length((p - vec2(s * 0.55f, s * 0.6f)) / vec2(s * 0.36f, s * 0.3f));
            cloth = cloth * (1.0f - 0.5f * std::clamp(1.2f - shadow, 0.0f, 1.0f));
            icon.at(x, y) = {cloth, cover};
        }
    const int ball = static_cast<int>(s * 0.74f);
    icon.draw(ballIcon(font, 8, ball), (big - ball) / 2, (big - ball) / 2 - big / 40);
    return icon.downsampled(kOver);
}

}  // namespace Baizora::Art
