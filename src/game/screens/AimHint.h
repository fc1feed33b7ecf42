#pragma once
// A line under the top strip telling a person how to play, on a person's turns: how to aim and shoot
// (worded for the mouse or for a finger) until a person's first shot of the match, and after that,
// on a turn with the cue ball in hand, that it may be dragged. Its object's children (the line on a
// panel) are shown; never while a title card hangs over the line's place.
#include <string>

#include "game/screens/TitleCard.h"
#include "host/Component.h"
#include "host/ScreenText.h"

namespace Baizora {

class AimHint final : public Component {
public:
    Ref<ScreenText> label;
    std::string pointerText;  // with a mouse
    std::string touchText;    // on a touch screen
    std::string inHandText;   // the cue ball in hand after a foul

    void visitFields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void onGameStart();
    void onPlayerTurn(int playerIndex);
    void onFireBall();
    void refresh();
    bool shown() const;

    bool m_personsTurn = false;
    bool m_personHasShot = false;
    bool m_inHand = false;  // the person to play may place the cue ball
    bool m_shown = false;
    Ref<TitleCard> m_card;
};

}  // namespace Baizora
