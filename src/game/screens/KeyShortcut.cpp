/*
 * Passes a key press on to the object's touch button, once on the frame the key goes down, so
 * holding the key does not repeat it.
 */
#include "game/screens/KeyShortcut.h"

#include "game/screens/TouchButton2.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void KeyShortcut::visitFields(FieldVisitor& v) {
    v.field("key", key, {"space", "escape", "return"});
}

void KeyShortcut::update() {
    if (!world().input().keyDown(key)) return;
    TouchButton2* button = gameObject().getComponent<TouchButton2>().get();
    if (button && button->isActiveAndEnabled() && !button->disabled()) button->handlePress();
}

}  // namespace Baizora
