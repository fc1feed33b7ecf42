#pragma once
// What the player does this frame: mouse, touches and keys. The window feeds it from SDL's events;
// headless runs and tests script it with the feed operations. Edges (pressed or released this
// frame, touch phases) last for one frame.
#include <array>
#include <set>
#include <vector>

#include <glm/glm.hpp>

namespace Baizora {

enum class Platform { DESKTOP, ANDROID, IPHONE };

struct Touch {
    enum class Phase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };
    int fingerId = 0;
    glm::vec2 position{0.0f};       // pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};  // pixels moved since the last frame
    Phase phase = Phase::BEGAN;
};

enum class Key { SPACE, ESCAPE, RETURN };

class Input {
public:
    // --- Reading ---------------------------------------------------------------------------------
    glm::vec2 mousePosition() const { return m_mouse; }
    bool mouseButton(int button) const { return valid(button) && m_held[static_cast<std::size_t>(button)]; }
    bool mouseButtonDown(int button) const {
        return valid(button) && m_down[static_cast<std::size_t>(button)];
    }
    bool mouseButtonUp(int button) const { return valid(button) && m_up[static_cast<std::size_t>(button)]; }
    // Horizontal mouse movement this frame, in the engine's axis units (pixels / 10, as a mouse axis).
    float mouseAxisX() const { return m_mouseDelta.x * 0.1f; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& touch(int i) const { return m_touches[static_cast<std::size_t>(i)]; }
    bool keyDown(Key k) const { return m_keysDown.count(k) > 0; }
    Platform platform() const { return m_platform; }

    // --- Feeding (window events or scripts) -----------------------------------------------------
    void moveMouse(glm::vec2 position);
    void pressMouse(int button);
    void releaseMouse(int button);
    // Starts, moves or lifts a finger; phases follow (BEGAN, MOVED/STATIONARY, ENDED).
    void touchDown(int fingerId, glm::vec2 position);
    void touchMove(int fingerId, glm::vec2 position);
    void touchUp(int fingerId);
    void pressKey(Key k) { m_keysDown.insert(k); }
    void setPlatform(Platform p) { m_platform = p; }

    // Called by the engine at the end of every frame: edges end, lifted fingers go.
    void endFrame();

private:
    static bool valid(int b) { return b >= 0 && b < 3; }
    glm::vec2 m_mouse{0.0f};
    glm::vec2 m_mouseDelta{0.0f};
    std::array<bool, 3> m_held{}, m_down{}, m_up{};
    std::vector<Touch> m_touches;
    std::set<Key> m_keysDown;
    Platform m_platform = Platform::DESKTOP;
};

}  // namespace Baizora
