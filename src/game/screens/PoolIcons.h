#pragma once
// The strip of ball icons: built at match start, an icon dimmed when its ball drops. The scene gives
// each icon's pixel rectangle on the 1280 x 720 reference screen; the strip keeps it in the HUD's
// layout, anchored at the top-left corner of the reference screen's width (centred on a wider screen).
#include <map>
#include <string>
#include <vector>

#include "game/table/PoolBall.h"
#include "host/Component.h"
#include "host/ScreenTexture.h"

namespace Baizora {

class PoolIcons : public Component {
public:
    static constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

    // The picture of ball n's icon: "GUI/GUI_ball" and the number in two digits.
    static std::string pictureName(int n);

    void onGameStart() { startGame(); }
    void onEnterPocket(const std::string& pocket, Ref<PoolBall> ball);
    void onPlayerTurn(int playerTurn) { m_playerTurn = playerTurn; }

    // The icon of ball n (1-based); empty when there is none.
    Ref<ScreenTexture> icon(int n) const;

protected:
    void onEnable() override;
    void start() override { startGame(); }
    void lateUpdate() override;

    virtual void startGame();
    virtual void enterPocket(const Ref<PoolBall>& ball);
    // Moves the icon of ball n (1-based) to x on the reference screen.
    void moveIcon(int n, float referenceX);

    std::vector<Ref<ScreenTexture>> m_ballIcons;
    std::vector<TextureRef> m_textures;
    int m_playerTurn = 0;
    bool m_setEvenOdd = false;
    int m_nomBalls = 0;

private:
    void place(int n);

    std::map<int, glm::vec4> m_reference;  // ball number: its icon's rectangle on the reference screen
};

}  // namespace Baizora
