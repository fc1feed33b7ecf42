#include "game/screens/TouchButton2.h"

#include <algorithm>

#include "game/hub/BaseGameManager.h"
#include "game/screens/ScreenPlacement.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void TouchButton2::visitFields(FieldVisitor& v) {
    v.field("repeatButton", repeatButton);
    v.field("colorDisabled", colorDisabled);
    v.field("colorEnabled", colorEnabled);
    v.field("endColor", endColor);
    v.field("activeColor", activeColor);
    v.field("canDisable", canDisable);
    v.field("onInstantFire", onInstantFire);
}

void TouchButton2::awake() {
    m_guiTex = gameObject().getComponent<ScreenTexture>();
    if (!m_guiTex) {
        auto inChildren = gameObject().getComponentsInChildren<ScreenTexture>(true);
        if (!inChildren.empty()) m_guiTex = inChildren.front();
    }
    // Found once: every frame's resize would otherwise search the object's components.
    m_placement = gameObject().getComponent<ScreenPlacement>();
    resize();
}

void TouchButton2::onEnable() {
    m_colorTime = 0.0f;
    enable();
}

void TouchButton2::update() {
    // With no screen there is no zone to touch; a key's press still flashes for its time.
    if (world().screen().shown) resize();
    handleUpdate();
}

void TouchButton2::setEnabled(bool enabled) {
    if (enabled)
        enable();
    else
        disable();
}

void TouchButton2::enable() {
    if (ScreenTexture* tex = m_guiTex.get()) tex->color = colorEnabled;
    m_disabled = false;
}

void TouchButton2::disable() {
    if (!canDisable) return;
    if (ScreenTexture* tex = m_guiTex.get()) tex->color = colorDisabled;
    m_disabled = true;
    m_state = IDLE;
}

// A button can be shown a picture before it was ever active, so before it looked for one.
void TouchButton2::setTexture(TextureRef tex) {
    if (!m_guiTex) m_guiTex = gameObject().getComponent<ScreenTexture>();
    if (ScreenTexture* screen = m_guiTex.get()) screen->texture = std::move(tex);
}

void TouchButton2::onPressCBF(const std::string&) {
}

void TouchButton2::onPress() {
    BaseGameManager::buttonPress(gameObject().name());
}

void TouchButton2::checkPress(glm::vec2 pos) {
    const glm::vec4& z = m_touchZone;
    // Left and bottom edges outside, right and top edges inside.
    if (z.x < pos.x && pos.x <= z.x + z.z && z.y < pos.y && pos.y <= z.y + z.w) handlePress();
}

bool TouchButton2::canClick() {
    return true;
}

// A button in the HUD's layout answers over its placed rectangle. Otherwise position and scale are
// fractions of the screen; a button without a scale takes its picture's pixel rectangle, moved by
// its position.
void TouchButton2::resize() {
    if (ScreenPlacement* placement = m_placement.get();
        placement && placement->size.x > 0 && placement->size.y > 0) {
        m_touchZone = placement->rect();
        return;
    }
    const Screen& screen = world().screen();
    const float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    const glm::vec3 p = transform().position();
    const glm::vec3 k = transform().localScale();
    const float w = k.x * sw, h = k.y * sh;
    if (w != 0.0f && h != 0.0f) {
        m_touchZone = {p.x * sw - 0.5f * w, p.y * sh - 0.5f * h, w, h};
        return;
    }
    if (const ScreenTexture* tex = m_guiTex.get()) {
        m_touchZone = tex->pixelInset;
        m_touchZone.x += p.x * sw;
        m_touchZone.y += p.y * sh;
    }
}

// Real time, so buttons flash and report while the game is paused.
void TouchButton2::handleUpdate() {
    if (m_disabled) return;
    const double now = world().time().realtimeSinceStartup();
    const float dt = static_cast<float>(now - m_lastTime);
    m_lastTime = now;
    if (m_state == COLORDOWN)
        colorDown(dt);
    else if (m_state == COLORUP)
        colorUp(dt);

    const Input& in = world().input();
    if (in.platform() == Platform::IPHONE || in.platform() == Platform::ANDROID) {
        updateIphone();
    } else if (in.mouseButtonDown(0) || (repeatButton && in.mouseButton(0))) {
        checkPress(in.mousePosition());
    }
}

void TouchButton2::updateIphone() {
    const Input& in = world().input();
    for (int i = 0; i < in.touchCount(); ++i) {
        const Touch& t = in.touch(i);
        const bool held = t.phase == Touch::Phase::MOVED || t.phase == Touch::Phase::STATIONARY;
        if (t.phase == Touch::Phase::BEGAN || (held && repeatButton)) checkPress(t.position);
    }
}

void TouchButton2::handlePress() {
    if (repeatButton) {
        onPress();
        return;
    }
    if (onInstantFire) onPress();
    m_state = COLORUP;
    m_colorTime = m_colorChangeTime;
}

void TouchButton2::colorUp(float dt) {
    if (m_colorTime > 0.0f) {
        m_colorTime -= dt;
        tint(colorEnabled, activeColor);
        return;
    }
    if (!onInstantFire) onPress();
    m_state = COLORDOWN;
    m_colorTime = m_colorChangeTime;
}

void TouchButton2::colorDown(float dt) {
    if (m_colorTime > 0.0f) {
        m_colorTime -= dt;
        tint(activeColor, endColor);
        return;
    }
    m_state = IDLE;
}

void TouchButton2::tint(glm::vec4 from, glm::vec4 to) {
    ScreenTexture* tex = m_guiTex.get();
    if (!tex) return;
    const float t = std::clamp(1.0f - m_colorTime / m_colorChangeTime, 0.0f, 1.0f);
    tex->color = glm::mix(from, to, t);
}

}  // namespace Baizora
