/*
 * Shows the hub's messages on a card by chaining two tweens: a message sets the label and starts
 * moveDown, whose completion starts moveUp.
 */
#include "game/screens/TitleCard.h"

#include "game/hub/BaseGameManager.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void TitleCard::visitFields(FieldVisitor& v) {
    v.field("label", label);
    v.field("displayTime", displayTime, Bounds::atLeast(0.0));
}

void TitleCard::onEnable() {
    subscribe<&TitleCard::onShowTitleCard>(BaseGameManager::onShowTitleCard);
}

// A card that arrives while the last one is still showing takes over its slides.
void TitleCard::onShowTitleCard(const std::string& str) {
    if (ScreenText* text = label.get()) text->text = str;
    m_inView = true;
    moveDown();
}

void TitleCard::moveDown() {
    TweenOptions options;
    options.onComplete = [this] { moveUp(); };
    world().tweens().moveXY(gameObject().ref(), {0.0f, 0.0f}, 1.0f, options);
}

void TitleCard::moveUp() {
    TweenOptions options;
    options.delay = displayTime;
    // The flag drops after the slide away, not when it begins, so the wait counts as in view: with
    // the default displayTime, about four seconds in all.
    options.onComplete = [this] { m_inView = false; };
    world().tweens().moveXY(gameObject().ref(), {3.0f, 0.0f}, 1.0f, options);
}

}  // namespace Baizora
