#pragma once
// What the player does this frame: mouse, touches and keys, read-only for the game. The engine's
// InputFeeder fills it from the window's events, or from a test's script. Edges (pressed or
// released this frame, touch phases) last for one frame.
#include <array>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "host/Assert.h"
#include "host/EngineAccess.h"

namespace Baizora {

enum class Platform { DESKTOP, ANDROID, IPHONE };

struct Touch {
    enum class Phase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };
    int fingerId = 0;
    glm::vec2 position{0.0f};       // pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};  // pixels moved since the last frame
    Phase phase = Phase::BEGAN;
};

// Keys the game listens to. SHIFT is either shift key; PLUS and MINUS include the keypad's.
enum class Key { SPACE, ESCAPE, RETURN, LEFT, RIGHT, UP, DOWN, SHIFT, CTRL, V, PLUS, MINUS };

// The one pointer that presses colliders and GUI widgets: the first finger on the screen, else the
// mouse with its left button, so touch and mouse behave alike everywhere.
struct Pointer {
    glm::vec2 position{0.0f};  // pixels, origin bottom-left
    bool down = false;         // held now
    bool pressed = false;      // went down this frame
    bool released = false;     // came up this frame
    int id = 0;                // 0 for the mouse, finger id + 1 for a touch
};

class Input {
public:
    glm::vec2 mousePosition() const { return m_mouse; }
    bool mouseButton(int button) const { return valid(button) && m_held[static_cast<std::size_t>(button)]; }
    bool mouseButtonDown(int button) const {
        return valid(button) && m_down[static_cast<std::size_t>(button)];
    }
    bool mouseButtonUp(int button) const { return valid(button) && m_up[static_cast<std::size_t>(button)]; }
    // Units of the horizontal mouse axis across the whole width of the screen: ten pixels a unit on
    // a 1280-pixel screen, so the same stroke across the screen means the same on every screen.
    static constexpr float kAxisUnitsPerScreenWidth = 128.0f;
    // Horizontal mouse movement this frame as a mouse axis.
    float mouseAxisX() const { return m_mouseDelta.x * axisUnitsPerPixel(); }
    // Axis units of one pixel of horizontal movement on this screen.
    float axisUnitsPerPixel() const { return kAxisUnitsPerScreenWidth / static_cast<float>(m_screenWidth); }
    // Wheel notches turned this frame; positive away from the player (scrolling up). Fractional on
    // devices that scroll smoothly.
    float mouseWheel() const { return m_wheel; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& touch(int i) const {
        BAIZORA_ASSERT(i >= 0 && i < touchCount(), "touch index out of range");
        return m_touches[static_cast<std::size_t>(i)];
    }
    // Went down this frame.
    bool keyDown(Key k) const { return m_keysDown.count(k) > 0; }
    // Held now.
    bool key(Key k) const { return m_keysHeld.count(k) > 0; }
    Platform platform() const { return m_platform; }
    // With the first two fingers on the screen and at least one moving: the distance between them
    // now over the distance a frame ago (above 1 when they spread). 1 otherwise.
    float pinch() const;
    // With the first two fingers on the screen: how far their midpoint moved this frame, pixels.
    glm::vec2 twoFingerMove() const;
    Pointer primaryPointer() const;

private:
    friend class EngineAccess<Input>;
    static bool valid(int b) { return b >= 0 && b < 3; }
    glm::vec2 m_mouse{0.0f};
    glm::vec2 m_mouseDelta{0.0f};
    float m_wheel = 0.0f;
    int m_screenWidth = 1280;
    std::array<bool, 3> m_held{}, m_down{}, m_up{};
    std::vector<Touch> m_touches;
    std::set<Key> m_keysDown;
    std::set<Key> m_keysHeld;
    Platform m_platform = Platform::DESKTOP;
};

}  // namespace Baizora
