#pragma once
// A ring on the cloth round the cue ball while a person may pick the ball up and put it down
// elsewhere (ball in hand, at the break and after a foul), so that the ball reads as movable at a
// glance. It is drawn by the line renderer on its own object, enabled only then.
#include <string>

#include "game/table/WhiteBall.h"
#include "host/Component.h"
#include "host/LineRenderer.h"

namespace Baizora {

class InHandRing final : public Component {
public:
    float radius = 0.8f;  // world units from the ball's centre; the ball's own radius is 0.5

    void visitFields(FieldVisitor& v) override;

protected:
    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    void onPlayerTurn(int playerIndex);
    void onGameOver(const std::string& results);

    Ref<LineRenderer> m_line;
    Ref<WhiteBall> m_ball;  // the cue ball of the turn
    bool m_personsTurn = false, m_over = false;
};

}  // namespace Baizora
