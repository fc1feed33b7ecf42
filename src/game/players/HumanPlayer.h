#pragma once
// A person at the device: turns the cue ball from horizontal finger or mouse movement, asks the
// cue for a fresh aiming guide, and fires from the on-screen fire button or the Space key. On a
// desktop the arrow keys turn the cue ball finely.
#include <string>

#include "game/players/BasePlayer.h"
#include "host/Physics.h"
#include "host/Texture.h"

namespace Baizora {

class HumanPlayer final : public BasePlayer {
public:
    float rotationSpeed = 5.0f;  // degrees per second per unit of horizontal pointer input
    TextureRef fireTexture;
    LayerMask layermask = 0;  // objects on these layers under the pointer block aiming
    std::string style0;       // look of the fire button

    void visitFields(FieldVisitor& v) override;
    void onButtonPress(const std::string& buttonID);
    // One frame of aiming input.
    void rotateBall();
    // One frame of fine aiming with the arrow keys, on a desktop: a held key is a tenth of one unit
    // of pointer input, so it turns the cue ball at rotationSpeed / 10 degrees a second.
    void turnByKeys();

protected:
    void onEnable() override;
    void onMyTurn() override;
    void update() override;
    void onGui() override;
};

}  // namespace Baizora
