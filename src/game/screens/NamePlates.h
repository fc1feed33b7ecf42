#pragma once
// A small plate for each seat with the player's name, the one to play marked; in eight-ball the
// group once given (a solid or a striped ball), in nine-ball the lowest ball on the table beside
// the player to play. The plates learn everything from the hub and the players, as the other
// screens do. Each seat's parts are children "Seat0/Plate", "Seat0/Name" and "Seat0/Ball" (then
// Seat1), placed by their own ScreenPlacement.
#include <array>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "game/table/PoolBall.h"
#include "host/Component.h"
#include "host/ScreenText.h"
#include "host/ScreenTexture.h"

namespace Baizora {

class NamePlates final : public Component {
public:
    TextureRef solidPicture;   // the group of balls 1 to 7
    TextureRef stripePicture;  // the group of balls 9 to 15
    glm::vec4 playingTint{0.5f, 0.5f, 0.5f, 0.85f};
    glm::vec4 waitingTint{0.5f, 0.5f, 0.5f, 0.35f};
    glm::vec4 playingText{0.95f, 0.78f, 0.35f, 1.0f};
    glm::vec4 waitingText{0.85f, 0.85f, 0.85f, 0.7f};

    void visitFields(FieldVisitor& v) override;

    // Hub handlers.
    void onGameStart();
    void onPlayerTurn(int playerIndex);
    void onSetStripesOrSolids(int playerIndex, bool greater8);
    void onEnterPocket(const std::string& pocket, Ref<PoolBall> ball);

protected:
    void awake() override;
    void onEnable() override;

private:
    struct Seat {
        Ref<ScreenTexture> plate, ball;
        Ref<ScreenText> name;
        int group = 0;  // as the players hold it: 1 stripes, -1 solids, 0 none yet
    };

    void refresh();
    // The lowest-numbered object ball still on the table; 0 when none is.
    int lowestBall() const;

    std::array<Seat, 2> m_seats;
    std::set<int> m_pocketed;
    int m_turn = -1;
};

}  // namespace Baizora
