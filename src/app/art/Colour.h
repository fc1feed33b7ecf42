// Colours for the picture tools: display (sRGB) levels 0..1, blended as plain numbers.
#pragma once

#include <algorithm>

namespace Baizora::Art {

struct Rgb {
    float r, g, b;
};

inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator*(Rgb a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}
inline Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
inline Rgb mix(Rgb a, Rgb b, float t) {
    return a * (1.0f - t) + b * t;
}
inline Rgb clamped(Rgb a) {
    return {std::clamp(a.r, 0.0f, 1.0f), std::clamp(a.g, 0.0f, 1.0f), std::clamp(a.b, 0.0f, 1.0f)};
}

// 0xRRGGBB as written in colour pickers.
constexpr Rgb hex(unsigned v) {
    return {static_cast<float>((v >> 16) & 0xff) / 255.0f, static_cast<float>((v >> 8) & 0xff) / 255.0f,
            static_cast<float>(v & 0xff) / 255.0f};
}

}  // namespace Baizora::Art
