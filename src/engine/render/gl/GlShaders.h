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

// LAMPS lamps, each with a soft-edged pool of light (a spot's cone cuts it), FILLS directional
// fills and ambient; a broad highlight, a sharp lacquer highlight with a reflection of each lamp
// for balls, a grazing sheen for cloth, exponential-squared fog. Shared by the mesh and the
// traced-ball fragment shaders. LAMPS, FILLS and the array sizes LAMP_SLOTS and FILL_SLOTS (at
// least 1) are defined before it for each set-up drawn (see GlLitPrograms).
inline constexpr const char* kLighting = R"(
uniform vec4 uColour;
uniform float uSpecular;
uniform float uShininess;
uniform float uGloss;
uniform float uSheen;
uniform float uMetal;
uniform vec3 uEye;
uniform vec3 uLampPosition[LAMP_SLOTS];
uniform vec3 uLampColour[LAMP_SLOTS];
uniform float uLampPool[LAMP_SLOTS];
uniform vec3 uLampDirection[LAMP_SLOTS];
uniform vec2 uLampCone[LAMP_SLOTS];  // cosines of the cone's outer and inner edge; below -1 for a point light
uniform vec3 uFillDirection[FILL_SLOTS];
uniform vec3 uFillColour[FILL_SLOTS];
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColour;
uniform float uFogDensity;
uniform vec2 uViewport;
uniform vec2 uFragOrigin;  // where the target drawn into lies in the whole picture
// The light lamp `i` brings to `world`, seen along `l` (towards the lamp), before the surface's angle.
vec3 lampLight(int i, vec3 world, vec3 l) {
    vec3 at = uLampPosition[i];
    float pool = 1.0 - 0.85 * smoothstep(uLampPool[i] * 0.45, uLampPool[i], length(world.xz - at.xz));
    float below = smoothstep(-14.0, 1.0, world.y) * 0.6 + 0.4;
    float cone = smoothstep(uLampCone[i].x, uLampCone[i].y, dot(-l, uLampDirection[i]));
    return uLampColour[i] * pool * below * cone;
}
vec3 shade(vec3 base, vec3 world, vec3 n) {
    vec3 v = normalize(uEye - world);
    vec3 tint = mix(vec3(1.0), base * 2.5, uMetal);
    float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(n, v), 0.0), 5.0);
    vec3 r = reflect(-v, n);
    vec3 fills = vec3(0.0);
    vec3 fillColours = vec3(0.0);
    for (int i = 0; i < FILLS; ++i) {
        float wrap = max((dot(n, normalize(-uFillDirection[i])) + 0.3) / 1.3, 0.0);
        fills += uFillColour[i] * wrap;
        fillColours += uFillColour[i];
    }
    vec3 diffuse = vec3(0.0);
    vec3 highlights = vec3(0.0);
    vec3 lampImages = vec3(0.0);
    vec3 sheen = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 l = normalize(uLampPosition[i] - world);
        vec3 key = lampLight(i, world, l);
        float nl = max(dot(n, l), 0.0);
        // The lamp is a shade of some size, not a point: its light wraps a little past a ball's
        // equator, so the terminator is soft rather than a line.
        float wrapped = max((dot(n, l) + 0.35) / 1.35, 0.0);
        vec3 h = normalize(l + v);
        float nh = max(dot(n, h), 0.0);
        diffuse += key * wrapped * wrapped;
        highlights += tint * key * nl * uSpecular * pow(nh, uShininess);
        if (uGloss > 0.0) {
            highlights += key * uGloss * (pow(nh, 900.0) * 3.0 + pow(nh, 140.0) * 0.35) * nl;
            lampImages += smoothstep(0.955, 0.985, dot(r, l)) * 1.4 * key * (0.06 + fresnel);
        }
        if (uSheen > 0.0) sheen += base * key * uSheen * pow(1.0 - max(dot(n, v), 0.0), 3.0) * nl;
    }
    vec3 colour = base * (diffuse + fills + uAmbient * (0.6 + 0.4 * n.y)) + highlights;
    if (uGloss > 0.0) {
        vec3 room = mix(uAmbient * 0.8, uAmbient * 2.0 + fillColours, clamp(r.y * 0.5 + 0.5, 0.0, 1.0));
        colour += tint * uGloss * (fresnel * room + lampImages);
    }
    colour += sheen;
    if (uFog != 0) {
        float d = length(uEye - world) * uFogDensity;
        colour = mix(uFogColour, colour, exp(-d * d));
    }
    // A soft vignette keeps the eye on the table: the room darkens towards the frame's edges.
    vec2 q = ((gl_FragCoord.xy + uFragOrigin) / uViewport - 0.5) * vec2(1.0, 0.75);
    colour *= 1.0 - 0.55 * smoothstep(0.25, 0.62, length(q));
    // A soft shoulder above 0.6 keeps white paint under the lamp from flattening into one white.
    vec3 over = max(colour - 0.6, 0.0);
    colour = min(colour, 0.6) + 0.4 * (1.0 - exp(-over / 0.4));
    return pow(max(colour, vec3(0.0)), vec3(1.0 / 2.2));
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uMap;
uniform vec2 uUvScale;
uniform int uSmoothEdges;
out vec4 fragColour;
void main() {
    vec4 base = texture(uMap, vUv * uUvScale) * uColour * vColour;
    vec3 n = normalize(vNormal);
    if (uSmoothEdges != 0) {
        // Towards the silhouette the surface turns away from the eye: fade out over the last pixel.
        float facing = dot(n, normalize(uEye - vWorld));
        base.a *= clamp(facing / max(fwidth(facing), 1e-4), 0.0, 1.0);
    }
    fragColour = vec4(shade(base.rgb, vWorld, n), base.a);
}
)";

// A ball drawn as a square facing the eye, just larger than its outline, on which the sphere is
// traced per pixel: an exact outline and normal whatever the distance, for two triangles (each
// triangle costs the CPU about a microsecond on a software rasteriser).
inline constexpr const char* kBallVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec4 uBall;        // centre, radius
uniform vec3 uEye;
uniform float uPixelSlope; // width of a pixel per unit of distance from the eye
out vec3 vWorld;
void main() {
    vec2 corner = aCorner * 2.0 - 1.0;
    vec3 toBall = uBall.xyz - uEye;
    float d = length(toBall);
    vec3 f = toBall / d;
    vec3 side = normalize(cross(f, abs(f.y) > 0.99 ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 1.0, 0.0)));
    vec3 up = cross(side, f);
    // The outline seen from the eye is a circle of radius r d / sqrt(d^2 - r^2) in the plane
    // through the centre; two pixels more for the smoothed edge.
    float r = uBall.w;
    float halfSize = r * d / sqrt(max(d * d - r * r, 1e-4)) + 2.0 * uPixelSlope * d;
    vWorld = uBall.xyz + (side * corner.x + up * corner.y) * halfSize;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

inline constexpr const char* kBallFragment = R"(
in vec3 vWorld;
uniform sampler2D uMap;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uBall;
uniform float uPixelSlope;
uniform int uSmoothEdges;
out vec4 fragColour;
const float kPi = 3.14159265;
void main() {
    vec3 ray = normalize(vWorld - uEye);
    vec3 oc = uBall.xyz - uEye;
    float along = dot(oc, ray);
    vec3 nearest = uEye + ray * along;
    float miss = length(nearest - uBall.xyz);
    float r = uBall.w;
    float pixel = uPixelSlope * along;
    float coverage = uSmoothEdges != 0 ? clamp((r - miss) / pixel + 0.5, 0.0, 1.0) : step(miss, r);
    if (coverage <= 0.0) discard;
    // Where the ray meets the sphere; on the outline's outer half pixel, its rim.
    float inside = sqrt(max(r * r - miss * miss, 0.0));
    vec3 hit = nearest - ray * inside;
    vec3 n = normalize(hit - uBall.xyz);
    vec3 local = normalize(transpose(mat3(uModel)) * n);
    vec2 uv = vec2(atan(-local.z, local.x) / (2.0 * kPi), acos(clamp(local.y, -1.0, 1.0)) / kPi);
    uv.x = fract(uv.x);
    // Mip level from the texels a pixel spans, steeper towards the outline; the map's seam would
    // fool the hardware's own choice.
    float texelsPerPixel = pixel * float(textureSize(uMap, 0).x) / (2.0 * kPi * r);
    float lod = log2(max(texelsPerPixel / max(dot(n, -ray), 0.25), 1e-3));
    vec4 base = textureLod(uMap, uv, lod) * uColour;
    fragColour = vec4(shade(base.rgb, hit, n), coverage);
    vec4 clip = uViewProjection * vec4(hit, 1.0);
    gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;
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
    if (uQuality >= 2) {
        // The fill's broad shadow fades out before the edge of this square rather than at it.
        vec3 fd = normalize(uFillDirection);
        vec2 fillFoot = uBall.xz + fd.xz * (height / max(-fd.y, 0.1));
        float reach = 1.0 - smoothstep(r * 1.0, r * 2.1, length(vWorld.xz - fillFoot));
        shade = 1.0 - (1.0 - shade) * (1.0 - 0.3 * reach * occlusion(vWorld, -fd, 0.25));
    }
    fragColour = vec4(vec3(1.0 - shade * onBed), 1.0);
}
)";

inline constexpr const char* kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in float aSide;
uniform mat4 uViewProjection;
out vec4 vColour;
out float vSide;
void main() {
    vColour = aColour;
    vSide = aSide;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A ribbon a few pixels wide that narrows with distance crosses pixel centres in steps: each pixel
// takes the share of it that its distance from the long edge covers, so the edges run smooth. The
// ribbon is built a pixel wider each way; vSide is -1 and 1 on its true edges.
inline constexpr const char* kLineFragment = R"(
in vec4 vColour;
in float vSide;
out vec4 fragColour;
void main() {
    float inside = (1.0 - abs(vSide)) / max(fwidth(vSide), 1e-6);
    fragColour = vec4(vColour.rgb, vColour.a * clamp(inside + 0.5, 0.0, 1.0));
}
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

// Keeps what is brighter than the threshold, averaging a 4 x 4 block of the source per pixel
// with 4 bilinear fetches; each fetch is thresholded first, so that a small bright highlight is
// not averaged away by the dark cloth around it. The source holds the screen's layer blended in
// (premultiplied, the right way up in uCover): taking it out leaves what shows of the scene, so
// pictures and texts do not glow.
inline constexpr const char* kBrightFragment = R"(
in vec2 vUv;
uniform sampler2D uMap;
uniform sampler2D uCover;
uniform vec2 uTexel;
uniform float uThreshold;
out vec4 fragColour;
void main() {
    vec3 c = vec3(0.0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            vec2 uv = vUv + uTexel * vec2(float(x) * 2.0 - 1.0, float(y) * 2.0 - 1.0);
            vec3 t = max(texture(uMap, uv).rgb - texture(uCover, vec2(uv.x, 1.0 - uv.y)).rgb, 0.0);
            c += t * smoothstep(uThreshold, 1.0, dot(t, vec3(0.2126, 0.7152, 0.0722)));
        }
    fragColour = vec4(c * 0.25, 1.0);
}
)";

// Quads in pixels of the glow image, which is both read and drawn.
inline constexpr const char* kGlowTileVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform vec2 uSize;
out vec2 vUv;
void main() {
    vUv = aPosition / uSize;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A 9 x 9 Gaussian in one pass: 5 x 5 bilinear fetches whose weights are the products of the
// separable kernel's, which bilinear filtering keeps exact.
inline constexpr const char* kBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uMap;
uniform vec2 uStep;
out vec4 fragColour;
const float kOffset[5] = float[5](-3.2307692308, -1.3846153846, 0.0, 1.3846153846, 3.2307692308);
const float kWeight[5] = float[5](0.0702702703, 0.3162162162, 0.2270270270, 0.3162162162, 0.0702702703);
void main() {
    vec3 c = vec3(0.0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            c += texture(uMap, vUv + uStep * vec2(kOffset[x], kOffset[y])).rgb * (kWeight[x] * kWeight[y]);
    fragColour = vec4(c, 1.0);
}
)";

// Quads in window pixels over the tiles the glow reaches, added onto the frame under the screen's
// layer (uCover, the right way up), which the frame already holds. The glow image is upside down,
// as every offscreen target is.
inline constexpr const char* kBloomTileVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vec2 p = aPosition / uScreen;
    vUv = vec2(p.x, 1.0 - p.y);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kBloomTileFragment = R"(
in vec2 vUv;
uniform sampler2D uMap;
uniform sampler2D uCover;
uniform vec2 uScreen;
uniform float uStrength;
out vec4 fragColour;
void main() {
    float covered = texture(uCover, gl_FragCoord.xy / uScreen).a;
    fragColour = vec4(texture(uMap, vUv).rgb * (uStrength * (1.0 - covered)), 1.0);
}
)";

}  // namespace Baizora::render::shaders
