/*
 * Paints button faces, shapes and labels pixel by pixel, blending each layer over what the canvas
 * already holds, so a shadow goes down before the shape or text it belongs to. Shapes are signed
 * distances in pixels, sampled at pixel centres and turned into opacity by coverageOf for crisp
 * edges and smoothstep for soft ones. Labels use a coverage mask from the font instead.
 */
#include "art/ButtonStyle.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "art/Font.h"

namespace Baizora::Art {

namespace {

constexpr float kMargin = 7.0f;  // room for the drop shadow
constexpr float kRim = 3.5f;
constexpr Rgb kShadow{0.0f, 0.0f, 0.0f};

float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

vec2 centreOf(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

}  // namespace

Canvas buttonFace(int width, int height, float radius, const ButtonColours& colours) {
    Canvas face(width, height);
    // Raising the face by 2 pixels leaves 5 above it and 9 below, where the shadow, 4 pixels lower
    // than the face and fading out over 5 more, ends right at the picture's edge.
    const vec2 centre(width / 2.0f, height / 2.0f - 2.0f);
    const vec2 half(width / 2.0f - kMargin, height / 2.0f - kMargin);
    const float top = centre.y - half.y, span = 2 * half.y;
    // A radius larger than half the shorter side is cut to it: a 100 x 100 picture has half sides
    // of 43, so 50 becomes 43 and takes the oval gloss below.
    radius = std::min(radius, std::min(half.x, half.y));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const vec2 p = centreOf(x, y);
            const float shadow = roundedBoxDistance(p, centre + vec2(0, 4), half, radius);
            face.blend(x, y, kShadow, 0.45f * (1 - smoothstep(-3.0f, 5.0f, shadow)));
            const float d = roundedBoxDistance(p, centre, half, radius);
            const float cover = coverageOf(d);
            if (cover <= 0) continue;
            const float t = std::clamp((p.y - top) / span, 0.0f, 1.0f);
            Rgb body = mix(colours.top, colours.bottom, t);
            // The gloss: a lighter rounded band across the upper part of the face.
            const vec2 glossCentre(centre.x, top + span * 0.27f);
            float gloss;
            if (radius < half.y) {
                const vec2 glossHalf(half.x - radius * 0.35f - 4, span * 0.2f);
                gloss = roundedBoxDistance(p, glossCentre, glossHalf, std::min(radius * 0.6f, glossHalf.y));
            } else {  // a round face gets an oval gloss
                const vec2 radii(half.x * 0.62f, span * 0.2f);
                gloss = (glm::length((p - glossCentre) / radii) - 1) * radii.y;
            }
            body = mix(body, Rgb{1, 1, 1}, 0.1f * (1 - smoothstep(-4.0f, 2.0f, gloss)) * (1 - t));
            // Adding kRim moves the edge inwards, leaving the rim colour in the outer 3.5 pixels.
            face.blend(x, y, mix(colours.rim, body, coverageOf(d + kRim)), cover);
        }
    return face;
}

void fillShape(Canvas& canvas, const std::function<float(vec2)>& distance, Rgb colour, float alpha,
               bool shadow) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const vec2 p = centreOf(x, y);
            if (shadow)
                canvas.blend(x, y, kShadow,
                             0.5f * alpha * (1 - smoothstep(-1.5f, 2.5f, distance(p - vec2(0, 2)))));
            canvas.blend(x, y, colour, alpha * coverageOf(distance(p)));
        }
}

void drawLabel(Canvas& canvas, const Font& font, const std::string& label, float height, float cx, float cy,
               Rgb colour) {
    const Coverage ink = font.ink(label, height, canvas.width(), canvas.height(), cx, cy);
    // Light text gets a dark shadow, dark text a fainter white one: kPrimaryButton's text sums to
    // about 0.28, so its shadow is white.
    const Rgb shadow = colour.r + colour.g + colour.b > 1.5f ? kShadow : Rgb{1, 1, 1};
    const float shadowAlpha = shadow.r > 0.5f ? 0.25f : 0.55f;
    // Sampling 2 pixels higher than the pixel's centre drops the shadow 2 pixels below the text.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.blend(
                x, y, shadow,
                shadowAlpha * ink.sample(static_cast<float>(x) + 0.5f, static_cast<float>(y) - 1.5f));
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) canvas.blend(x, y, colour, ink.at(x, y));
}

}  // namespace Baizora::Art
