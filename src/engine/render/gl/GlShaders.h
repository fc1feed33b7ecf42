#pragma once
// The renderer's GLSL: lit meshes, ball shadows on the cloth, camera-facing strips, screen
// pictures and text, and the bloom passes. The version line is added when compiling.

namespace Baizora::render::shaders {

inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProjection * world;
}
)";

// Key lamp with a soft-edged pool of light, a directional fill and ambient; a broad highlight,
// a sharp lacquer highlight with a reflection of the lamp for balls, a grazing sheen for cloth,
// exponential-squared fog, output in sRGB.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uMap;
uniform vec4 uColour;
uniform vec2 uUvScale;
uniform float uSpecular;
uniform float uShininess;
uniform float uGloss;
uniform float uSheen;
uniform vec3 uEye;
uniform vec3 uKeyPosition;
uniform vec3 uKeyColour;
uniform float uKeyPool;
uniform vec3 uFillDirection;
uniform vec3 uFillColour;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColour;
uniform float uFogDensity;
out vec4 fragColour;
void main() {
    vec4 base = texture(uMap, vUv * uUvScale) * uColour * vColour;
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vWorld);
    vec3 toKey = uKeyPosition - vWorld;
    vec3 l = normalize(toKey);
    float pool = 1.0 - 0.85 * smoothstep(uKeyPool * 0.45, uKeyPool, length(vWorld.xz - uKeyPosition.xz));
    float below = smoothstep(-14.0, 1.0, vWorld.y) * 0.6 + 0.4;
    vec3 key = uKeyColour * pool * below;
    float nl = max(dot(n, l), 0.0);
    vec3 h = normalize(l + v);
    float nh = max(dot(n, h), 0.0);
    vec3 fl = normalize(-uFillDirection);
    float fillWrap = max((dot(n, fl) + 0.3) / 1.3, 0.0);
    vec3 colour = base.rgb * (key * nl + uFillColour * fillWrap + uAmbient * (0.6 + 0.4 * n.y));
    colour += key * nl * uSpecular * pow(nh, uShininess);
    if (uGloss > 0.0) {
        float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(n, v), 0.0), 5.0);
        colour += key * uGloss * (pow(nh, 900.0) * 3.0 + pow(nh, 140.0) * 0.35) * nl;
        vec3 r = reflect(-v, n);
        float lamp = smoothstep(0.955, 0.985, dot(r, l)) * 1.4;
        vec3 room = mix(uAmbient * 0.8, uAmbient * 2.0 + uFillColour, clamp(r.y * 0.5 + 0.5, 0.0, 1.0));
        colour += uGloss * (fresnel * room + lamp * key * (0.06 + fresnel));
    }
    if (uSheen > 0.0) colour += base.rgb * key * uSheen * pow(1.0 - max(dot(n, v), 0.0), 3.0) * nl;
    if (uFog != 0) {
        float d = length(uEye - vWorld) * uFogDensity;
        colour = mix(uFogColour, colour, exp(-d * d));
    }
    fragColour = vec4(pow(max(colour, vec3(0.0)), vec3(1.0 / 2.2)), base.a);
}
)";

// A square on the bed under one ball. It darkens what is already drawn (multiplicative blend)
// by the ball's contact shade and its soft shadow from the lamp (and the fill at quality 2).
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec4 uBall;          // centre, radius
uniform vec3 uKeyPosition;
uniform vec3 uFillDirection;
out vec3 vWorld;
void main() {
    vec3 c = uBall.xyz;
    float r = uBall.w;
    vec2 foot = c.xz;
    vec2 fromKey = c.xz + (c.xz - uKeyPosition.xz) * (c.y / max(uKeyPosition.y - c.y, 0.1));
    vec3 fd = normalize(uFillDirection);
    vec2 fromFill = c.xz + fd.xz * (c.y / max(-fd.y, 0.1));
    vec2 lo = min(min(foot, fromKey), fromFill) - vec2(r * 2.2);
    vec2 hi = max(max(foot, fromKey), fromFill) + vec2(r * 2.2);
    vec2 p = mix(lo, hi, aCorner);
    vWorld = vec3(p.x, 0.0, p.y);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(
in vec3 vWorld;
uniform vec4 uBall;
uniform vec3 uKeyPosition;
uniform float uKeyRadius;
uniform vec3 uFillDirection;
uniform int uQuality;
out vec4 fragColour;
// How much of a light of angular size `spread` along direction `d` the sphere hides from `p`.
float occlusion(vec3 p, vec3 d, float spread) {
    vec3 pc = uBall.xyz - p;
    float t = dot(pc, d);
    if (t <= 0.0) return 0.0;
    float miss = length(pc - d * t);
    float pen = max(spread * t, 0.02);
    return 1.0 - smoothstep(uBall.w - pen, uBall.w + pen, miss);
}
void main() {
    float r = uBall.w;
    float height = uBall.y;
    float onBed = smoothstep(r * 0.2, r * 0.9, height);
    float dist = length(vWorld.xz - uBall.xz);
    float contact = exp(-dist * dist / (r * r * 0.18)) * 0.55 + exp(-dist * dist / (r * r * 0.9)) * 0.2;
    float shade = contact;
    if (uQuality >= 1) {
        vec3 toKey = uKeyPosition - vWorld;
        float spread = uKeyRadius / length(toKey);
        shade = max(shade, occlusion(vWorld, normalize(toKey), spread) * 0.62);
    }
    if (uQuality >= 2) shade = 1.0 - (1.0 - shade) * (1.0 - 0.3 * occlusion(vWorld, -normalize(uFillDirection), 0.25));
    fragColour = vec4(vec3(1.0 - shade * onBed), 1.0);
}
)";

inline constexpr const char* kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
uniform mat4 uViewProjection;
out vec4 vColour;
void main() {
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kLineFragment = R"(
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

// Pictures and glyphs in pixels, origin bottom-left. Pictures are shown times twice the tint;
// glyphs take the atlas's coverage as alpha.
inline constexpr const char* kScreenVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kScreenFragment = R"(
in vec2 vUv;
uniform sampler2D uMap;
uniform vec4 uTint;
uniform int uText;
out vec4 fragColour;
void main() {
    vec4 t = texture(uMap, vUv);
    fragColour = uText != 0 ? vec4(uTint.rgb, uTint.a * t.r) : clamp(t * uTint * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kFullscreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Keeps what is brighter than the threshold, averaging a 4 x 4 block of the source per pixel.
inline constexpr const char* kBrightFragment = R"(
in vec2 vUv;
uniform sampler2D uMap;
uniform vec2 uTexel;
uniform float uThreshold;
out vec4 fragColour;
void main() {
    vec3 c = vec3(0.0);
    c += texture(uMap, vUv + uTexel * vec2(-1.0, -1.0)).rgb;
    c += texture(uMap, vUv + uTexel * vec2(1.0, -1.0)).rgb;
    c += texture(uMap, vUv + uTexel * vec2(-1.0, 1.0)).rgb;
    c += texture(uMap, vUv + uTexel * vec2(1.0, 1.0)).rgb;
    c *= 0.25;
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    fragColour = vec4(c * smoothstep(uThreshold, 1.0, luma), 1.0);
}
)";

// Separable Gaussian with 9 taps folded into 5 bilinear fetches.
inline constexpr const char* kBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uMap;
uniform vec2 uStep;
out vec4 fragColour;
void main() {
    vec3 c = texture(uMap, vUv).rgb * 0.2270270270;
    c += texture(uMap, vUv + uStep * 1.3846153846).rgb * 0.3162162162;
    c += texture(uMap, vUv - uStep * 1.3846153846).rgb * 0.3162162162;
    c += texture(uMap, vUv + uStep * 3.2307692308).rgb * 0.0702702703;
    c += texture(uMap, vUv - uStep * 3.2307692308).rgb * 0.0702702703;
    fragColour = vec4(c, 1.0);
}
)";

inline constexpr const char* kCompositeFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uStrength;
out vec4 fragColour;
void main() {
    vec3 c = texture(uScene, vUv).rgb + texture(uBloom, vUv).rgb * uStrength;
    fragColour = vec4(c, 1.0);
}
)";

}  // namespace Baizora::render::shaders
