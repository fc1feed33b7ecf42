#pragma once
// A line under the top strip telling a person how to aim and shoot, worded for the mouse or for a
// finger: its object's children (the line on a panel) are shown on a person's turns until a
// person's first shot of the match.
#include <string>

#include "host/Component.h"
#include "host/ScreenText.h"

namespace Baizora {

class AimHint final : public Component {
public:
    Ref<ScreenText> label;
    std::string pointerText;  // with a mouse
    std::string touchText;    // on a touch screen

    void visitFields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void start() override;

private:
    void onGameStart();
    void onPlayerTurn(int playerIndex);
    void onFireBall();
    void refresh();
    bool shown() const { return m_personsTurn && !m_personHasShot; }

    bool m_personsTurn = false;
    bool m_personHasShot = false;
};

}  // namespace Baizora
