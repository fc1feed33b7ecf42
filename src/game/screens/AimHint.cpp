#include "game/screens/AimHint.h"

#include "game/hub/BaseGameManager.h"
#include "game/players/HumanPlayer.h"
#include "game/table/WhiteBall.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

using Hub = BaseGameManager;

void AimHint::visitFields(FieldVisitor& v) {
    v.field("label", label);
    v.field("pointerText", pointerText);
    v.field("touchText", touchText);
    v.field("inHandText", inHandText);
}

void AimHint::onEnable() {
    subscribe<&AimHint::onGameStart>(Hub::onGameStart);
    subscribe<&AimHint::onPlayerTurn>(Hub::onPlayerTurn);
    subscribe<&AimHint::onFireBall>(Hub::onFireBall);
}

void AimHint::start() {
    m_card = world().findFirst<TitleCard>();
    refresh();
}

// A title card comes and goes with the game's time: the line waits for it.
void AimHint::update() {
    if (shown() != m_shown) refresh();
}

void AimHint::onGameStart() {
    m_personHasShot = false;
    refresh();
}

void AimHint::onPlayerTurn(int playerIndex) {
    m_personsTurn = HumanPlayer::plays(world(), playerIndex);
    // The turn's cue ball is the one now on the table.
    const Ref<WhiteBall> ball = world().findFirst<WhiteBall>();
    m_inHand = m_personsTurn && ball && ball->canPlace();
    refresh();
}

void AimHint::onFireBall() {
    if (m_personsTurn) m_personHasShot = true;
    m_personsTurn = m_inHand = false;
    refresh();
}

bool AimHint::shown() const {
    if (!m_personsTurn || (m_personHasShot && !m_inHand)) return false;
    const TitleCard* card = m_card.get();
    return !(card && card->inView());
}

// The line and its panel are the object's children; the object itself stays awake to hear the turns.
void AimHint::refresh() {
    if (ScreenText* text = label.get()) {
        const bool pointer = world().input().platform() == Platform::DESKTOP;
        text->text = !m_personHasShot ? (pointer ? pointerText : touchText) : inHandText;
    }
    m_shown = shown();
    for (Transform* child : transform().children()) child->gameObject().setActive(m_shown);
}

}  // namespace Baizora
