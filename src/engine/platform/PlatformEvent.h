#pragma once
// What the window reports each frame, as plain data for the engine's input feeder. Positions are
// drawable pixels with the origin at the bottom-left, as screen positions are everywhere else.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

namespace Baizora {

struct PlatformEvent {
    enum class Kind {
        MouseDown,
        MouseUp,
        MouseMove,  // position and the horizontal motion in pixels (deltaX)
        Wheel,      // notches turned (wheel), positive away from the player
        KeyDown,
        KeyUp,
        FingerDown,
        FingerMove,
        FingerUp,
        Resized,  // size is the new drawable size
        Quit,
    };
    Kind kind = Kind::Quit;
    glm::vec2 position{0.0f};
    float deltaX = 0.0f;
    float wheel = 0.0f;
    int button = 0;       // 1 left, 2 middle, 3 right
    std::string key;      // SDL's key name: "Space", "Escape", "F11", "A"...
    bool repeat = false;  // a key held down
    std::int64_t fingerId = 0;
    glm::ivec2 size{0};
};

}  // namespace Baizora
