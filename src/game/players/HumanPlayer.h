#pragma once
// A person at the device: turns the cue ball from horizontal finger or mouse movement, asks the
// cue for a fresh aiming guide, and fires from the on-screen fire button or the Space key. Fine
// aim: the arrow keys, the mouse wheel, and a drag with the right button, with two fingers or
// begun on the cue ball. Each turn starts facing a legal ball, with this person's own power.
// Every turn follows the screen: a stroke, key or wheel to the right turns the aim to the right as
// seen from behind the cue ball.
#include <string>

#include <glm/glm.hpp>

#include "game/players/BasePlayer.h"
#include "host/Physics.h"
#include "host/Texture.h"

namespace Baizora {

class HumanPlayer final : public BasePlayer {
public:
    // The turn of one frame of pointer input is measured against this frame time, so a stroke
    // turns the cue ball as far at any frame rate.
    static constexpr float kReferenceFrameTime = 1.0f / 60.0f;
    // Right-button, two-finger and on-the-ball drags turn at this fraction of the coarse rate.
    static constexpr float kFineFactor = 0.1f;
    // A held arrow key, degrees a second; Shift makes it kShiftFactor times faster.
    static constexpr float kKeyDegreesPerSecond = 5.0f;
    static constexpr float kShiftFactor = 4.0f;
    // One notch of the mouse wheel, degrees (Shift: kShiftFactor times as far).
    static constexpr float kWheelDegreesPerNotch = 0.25f;
    // A held up or down arrow key moves the power this fraction of full power a second.
    static constexpr float kPowerPerSecond = 0.5f;

    float rotationSpeed = 5.0f;  // degrees per unit of horizontal pointer input, per reference frame
    TextureRef fireTexture;
    LayerMask layermask = 0;  // objects on these layers under the pointer block aiming
    std::string style0;       // look of the fire button

    void visitFields(FieldVisitor& v) override;
    void onButtonPress(const std::string& buttonID);
    // One frame of aiming input.
    void rotateBall();
    // One frame of fine aiming with the arrow keys and the mouse wheel (up turns right).
    void turnByKeysAndWheel();
    // One frame of setting the power with the up and down arrow keys, within the slider's range.
    void powerByKeys();
    // Turns the cue ball toward the nearest legal first target in a straight line, else toward the
    // foot cushion.
    void faceFirstTarget();
    // This person's power fraction, kept from their shot to their next.
    float power() const { return m_power; }
    // Whether a person, not the computer, plays as player `playerIndex` in `world`.
    static bool plays(World& world, int playerIndex);

protected:
    void onEnable() override;
    void onMyTurn() override;
    void update() override;
    void onGui() override;

private:
    void turnBy(float degrees);
    bool pointerOnCueBall(glm::vec2 pointer) const;

    float m_power = 1.0f;
    bool m_dragOnBall = false;  // the pointer went down on the cue ball
};

}  // namespace Baizora
