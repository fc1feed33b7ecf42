#pragma once
// The game's on-screen button: a picture whose touch zone follows the screen size, a short colour
// flash in real time when hit, and the press reported through the hub with the button's object
// name as its id. Nothing holds a button to learn of its presses; listeners compare the id.
#include <string>

#include <glm/glm.hpp>

#include "game/screens/ScreenPlacement.h"
#include "host/Component.h"
#include "host/ScreenTexture.h"

namespace Baizora {

class TouchButton2 : public Component {
public:
    // IDLE is "at rest"; the flash rises (press not yet reported) and then falls.
    enum ButtonState : int { IDLE = 0, COLORUP = 1, COLORDOWN = 2 };

    bool repeatButton = false;  // report on every frame while held, without a flash
    glm::vec4 colorDisabled{0.25f, 0.25f, 0.25f, 0.5f};
    glm::vec4 colorEnabled{0.5f, 0.5f, 0.5f, 0.5f};
    glm::vec4 endColor{0.5f, 0.5f, 0.5f, 0.5f};
    glm::vec4 activeColor{1.0f, 1.0f, 1.0f, 0.5f};
    bool canDisable = true;
    ButtonState m_state = IDLE;
    bool onInstantFire = false;  // report at the hit rather than at the flash's peak

    void visitFields(FieldVisitor& v) override;

    void setEnabled(bool enabled);
    virtual void enable();
    virtual void disable();
    // Shows `tex` on the button's own picture.
    void setTexture(TextureRef tex);
    bool disabled() const { return m_disabled; }
    // Pixels, origin bottom-left: x, y, width, height.
    glm::vec4 getTouchZone() const { return m_touchZone; }
    virtual void onPressCBF(const std::string& buttonID);
    virtual void onPress();
    virtual void checkPress(glm::vec2 pos);
    virtual bool canClick();
    // What a hit does: report now (repeating or instant buttons) and start the flash.
    void handlePress();

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

    void resize();
    void handleUpdate();
    void updateIphone();
    void colorUp(float dt);
    void colorDown(float dt);

    Ref<ScreenTexture> m_guiTex;
    Ref<ScreenPlacement> m_placement;  // on the same object, if the button is laid out by one
    glm::vec4 m_touchZone{0.0f};
    bool m_disabled = false;

private:
    void tint(glm::vec4 from, glm::vec4 to);

    float m_colorTime = 0.0f;
    float m_colorChangeTime = 0.125f;
    double m_lastTime = 0.0;
};

}  // namespace Baizora
