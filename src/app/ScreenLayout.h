#pragma once
// What the last frame put on the screen, element by element: every picture, text and GUI widget
// that was drawn, with its name, kind and rectangle in window pixels, and where the table's playing
// area lies. `baizora --layout` writes it; the layout tests check it at many window sizes.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"

namespace Baizora {

struct LayoutElement {
    std::string name;  // the object's path, or the GUI widget's label or skin
    // "picture", "text", "button", "ballIcon", "namePlate", "spinControl", "slider"
    std::string kind;
    glm::vec4 rect{0.0f};  // x, y from the bottom-left corner, width, height
    std::string text;      // what a text says
};

struct ScreenLayout {
    glm::ivec2 screen{0};
    float scale = 1.0f;  // the HUD's scale, window pixels per pixel of the 1280 x 720 reference
    std::vector<LayoutElement> elements;
    // The bed between the cushion noses through the main camera: its outline (cut at the near plane)
    // and that outline's bounds within the window.
    std::vector<glm::vec2> playingArea;
    std::optional<glm::vec4> playingAreaRect;
};

// Everything that the renderer and the GUI drew from the world's present state.
ScreenLayout collectLayout(Engine& engine);
std::string toJson(const ScreenLayout& layout);

}  // namespace Baizora
