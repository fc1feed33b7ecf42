#pragma once
// Feeds the player's actions into Input: the window's SDL events, or a test's script. Edges (pressed
// or released this frame, touch phases) last until the engine ends the frame.
#include <glm/glm.hpp>

#include "host/EngineAccess.h"
#include "host/Input.h"

namespace Baizora {

template <>
class EngineAccess<Input> {
public:
    explicit EngineAccess(Input& input) : m_in(input) {}

    void moveMouse(glm::vec2 position);
    // Puts the pointer at `position` with no movement: a finger landing is no swipe.
    void placeMouse(glm::vec2 position);
    void pressMouse(int button);
    void releaseMouse(int button);
    // Turns the wheel by `notches` (positive away from the player).
    void scrollWheel(float notches);
    // Starts, moves or lifts a finger; phases follow (BEGAN, MOVED/STATIONARY, ENDED).
    void touchDown(int fingerId, glm::vec2 position);
    void touchMove(int fingerId, glm::vec2 position);
    void touchUp(int fingerId);
    // A key goes down this frame and is held until released.
    void pressKey(Key k);
    void releaseKey(Key k);
    void setPlatform(Platform p);
    // The screen's width in pixels, which scales the mouse axis (at least 1).
    void setScreenWidth(int pixels);

    // Called by the engine at the end of every frame: edges end, lifted fingers go.
    void endFrame();

private:
    Input& m_in;
};

using InputFeeder = EngineAccess<Input>;

}  // namespace Baizora
