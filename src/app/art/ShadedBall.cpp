/*
 * Shades a disc pixel by pixel as if it were a sphere. For each pixel the surface colour is looked
 * up, the ink is mixed over it, and then light and highlight are applied, so the label is lit
 * along with the ball. The ball icon supplies a number as ink and a surface function that picks
 * disc, stripe or base colour.
 */
#include "art/ShadedBall.h"

#include <cmath>
#include <string>

#include "art/BallPalette.h"
#include "art/Font.h"

namespace Baizora::Art {

Canvas shadedBall(int size, const Coverage& ink, Rgb inkColour,
                  const std::function<Rgb(float, float)>& surface) {
    Canvas px(size, size);
    const float c = static_cast<float>(size - 1) / 2.0f, radius = static_cast<float>(size) / 2.0f - 1.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float cover = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);  // anti-aliased rim
            if (cover <= 0) continue;
            const float t = ink.at(x, y);
            const Rgb col = mix(surface(dx / radius, dy / radius), inkColour, t);
            // Height of a unit sphere above this point. The rim's soft edge reaches half a pixel
            // past the radius, where the root would be of a negative number without the maximum.
            const float nz = std::sqrt(std::max(0.0f, 1.0f - (d / radius) * (d / radius)));
            const float light =
                0.55f + 0.45f * std::clamp((-dx * 0.5f - dy * 0.6f) / radius * 0.6f + nz * 0.8f, 0.0f, 1.0f);
            const float shine = std::pow(
                std::max(0.0f, 1.0f - std::hypot(dx + radius * 0.35f, dy + radius * 0.4f) / (radius * 0.3f)),
                2.0f);
            px.at(x, y) = {col * light + Rgb{1, 1, 1} * (shine * 0.6f), cover};
        }
    return px;
}

Canvas ballIcon(const Font& font, int number, int size) {
    const Rgb base = ballColour(number);
    const bool stripe = isStripe(number);
    const float scale = static_cast<float>(size) / 64.0f;
    // The sizes are set for a 64-pixel icon: at 144 the scale is 2.25, so one digit is 49.5 high.
    // Two digits start smaller to fit the disc.
    const Coverage ink = font.ink(std::to_string(number), (number < 10 ? 22.0f : 19.0f) * scale, size);
    return shadedBall(size, ink, kNumberInk, [&](float u, float v) -> Rgb {
        // Tested first, so the number disc lies over the band and the white caps alike.
        if (std::hypot(u, v) < 0.42f) return kNumberDiscWhite;
        if (stripe && std::abs(v) > 0.45f) return kStripeWhite;
        return base;
    });
}

}  // namespace Baizora::Art
