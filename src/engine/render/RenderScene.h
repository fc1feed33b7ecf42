#pragma once
// One frame as the renderer sees it: plain data filled by the engine from the world's render
// components each frame. Units are world units (one ball diameter) unless a field says pixels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Baizora::render {

// Handles returned by the renderer when a mesh or material is added; 0 is never a valid handle.
struct MeshId {
    std::uint32_t value = 0;
    friend bool operator==(MeshId, MeshId) = default;
};
struct MaterialId {
    std::uint32_t value = 0;
    friend bool operator==(MaterialId, MaterialId) = default;
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};            // eye position in the world, for highlights and fog
    glm::ivec2 viewportSize{1280, 720};  // pixels of the drawable
};

// A lamp: a point light with a soft-edged pool of light below it, or a spot light whose cone cuts
// that pool. Colours are linear and may exceed 1.
struct Lamp {
    glm::vec3 position{0.0f, 18.0f, 0.0f};
    glm::vec3 colour{1.0f, 0.96f, 0.88f};
    float poolRadius = 34.0f;  // beyond this distance from below the lamp the light fades
    // A spot light's full cone angle in degrees, shining along `direction`; 0 for a point light,
    // which shines all round.
    float coneDeg = 0.0f;
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
};

// A directional light filling in from afar.
struct Fill {
    glm::vec3 direction{0.3f, -0.6f, 0.75f};  // the way the light travels
    glm::vec3 colour{0.16f, 0.17f, 0.20f};
};

// The lamps, the fills and a room ambient; by default a lamp above the table and a fill from the
// player's side.
struct LightSetup {
    // What the renderer draws at most. A content file whose lights would go beyond it is refused
    // while it loads, so every light of the content is drawn.
    static constexpr std::size_t kMaxLamps = 4;
    static constexpr std::size_t kMaxFills = 2;

    std::vector<Lamp> lamps{Lamp{}};  // the first casts the balls' soft shadows
    std::vector<Fill> fills{Fill{}};  // the first casts the fill's shadow at shadow quality 2
    float keyRadius = 1.5f;           // size of the first lamp: widens the penumbra of ball shadows
    glm::vec3 ambient{0.10f, 0.085f, 0.07f};
};

struct MeshInstance {
    MeshId mesh;
    MaterialId material;
    glm::mat4 model{1.0f};
    bool castsShadow = false;  // spheres only (ShadowLimits.h): the analytic soft shadow of a ball
    bool isStatic = false;     // drawn into the cached still layer; must not move between frames
};

// A strip that always faces the camera, through `points`, with width and colour varying linearly
// along its length.
struct LineStrip {
    std::vector<glm::vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColour{1.0f};
    glm::vec4 endColour{1.0f};
};

// A picture on the screen. A tint of 0.5 grey shows the picture as it is: the renderer doubles it.
struct ScreenQuad {
    std::string texture;  // name below the content texture folder, without ".png"
    glm::vec4 tint{0.5f};
    glm::vec4 rect{0.0f};  // x, y, width, height in pixels, origin bottom-left
    friend bool operator==(const ScreenQuad&, const ScreenQuad&) = default;
};

enum class TextAlign { Left, Centre, Right };

struct ScreenText {
    std::string text;          // UTF-8; characters outside Latin-1 are drawn as '?'
    glm::vec2 position{0.0f};  // pixels, origin bottom-left: baseline start, middle or end by `align`
    float pixelHeight = 32.0f;
    glm::vec4 colour{1.0f};
    TextAlign align = TextAlign::Left;
    friend bool operator==(const ScreenText&, const ScreenText&) = default;
};

struct RenderSettings {
    bool fog = true;
    glm::vec3 fogColour{0.04f, 0.027f, 0.018f};  // the dim, warm air of a pool room
    float fogDensity = 0.006f;                   // exponential-squared fog per world unit
    bool bloom = false;
    // MSAA samples of the still layer, which is drawn once and resolved; 0 or 1 for none,
    // clamped to what the driver offers.
    int msaaSamples = 0;
    bool smoothEdges = false;  // moving meshes blend their silhouettes over what is behind them
    int shadowQuality = 1;     // 0 contact shade only, 1 soft key-light shadow, 2 plus the fill's shadow
    // While only the camera moves, the still layer is drawn smaller by a whole factor each way, 2
    // or more, to at most this many pixels, and stretched: the frame's cost is mostly pixels
    // filled on a software rasteriser (a half each way at 1280 x 720, a third at 1920 x 1080).
    int movingStillPixels = 640 * 360;

    // The look of each graphics quality level: fog and smooth edges from 1, bloom and MSAA at 2.
    static RenderSettings forQuality(int level);
};

struct RenderScene {
    CameraView camera;
    LightSetup lights;
    std::vector<MeshInstance> meshes;
    std::vector<LineStrip> lines;
    std::vector<ScreenQuad> quads;  // drawn in order, before the texts
    std::vector<ScreenText> texts;
    RenderSettings settings;
};

}  // namespace Baizora::render
