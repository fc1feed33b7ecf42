#pragma once
// One frame as the renderer sees it: plain data filled by the engine from the world's render
// components each frame. Units are world units (one ball diameter) unless a field says pixels.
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

// A lamp above the table (a point light with a soft cone), a fill from the player's side and a
// room ambient. Colours are linear and may exceed 1.
struct LightSetup {
    glm::vec3 keyPosition{0.0f, 18.0f, 0.0f};
    glm::vec3 keyColour{1.0f, 0.96f, 0.88f};
    float keyRadius = 1.5f;                       // size of the lamp: widens the penumbra of ball shadows
    float keyPoolRadius = 34.0f;                  // beyond this distance from below the lamp the light fades
    glm::vec3 fillDirection{0.3f, -0.6f, 0.75f};  // direction the fill light travels
    glm::vec3 fillColour{0.16f, 0.17f, 0.20f};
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
    // While only the camera moves, the still layer is drawn at this fraction of the size each way
    // and stretched: the frame's cost is mostly pixels filled on a software rasteriser.
    int movingStillDivisor = 2;

    // The look of each graphics quality level: fog and smooth edges from 1, bloom and MSAA at 2, and
    // a sharper still layer under a moving camera at 2.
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
