#include "game/screens/AimHint.h"

#include "game/hub/BaseGameManager.h"
#include "game/players/HumanPlayer.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void AimHint::visitFields(FieldVisitor& v) {
    v.field("label", label);
    v.field("pointerText", pointerText);
    v.field("touchText", touchText);
}

void AimHint::onEnable() {
    subscribe<&AimHint::onGameStart>(Hub::onGameStart);
    subscribe<&AimHint::onPlayerTurn>(Hub::onPlayerTurn);
    subscribe<&AimHint::onFireBall>(Hub::onFireBall);
}

void AimHint::start() {
    refresh();
}

void AimHint::onGameStart() {
    m_personHasShot = false;
    refresh();
}

void AimHint::onPlayerTurn(int playerIndex) {
    m_personsTurn = HumanPlayer::plays(world(), playerIndex);
    refresh();
}

void AimHint::onFireBall() {
    if (m_personsTurn) m_personHasShot = true;
    m_personsTurn = false;
    refresh();
}

// The line and its panel are the object's children; the object itself stays awake to hear the turns.
void AimHint::refresh() {
    if (ScreenText* text = label.get())
        text->text = world().input().platform() == Platform::DESKTOP ? pointerText : touchText;
    for (Transform* child : transform().children()) child->gameObject().setActive(shown());
}

}  // namespace Baizora
