#pragma once
// The eight-ball icon strip: solids and stripes in two blocks, and the groups decided on the first
// numbered ball that drops.
#include "game/screens/PoolIcons.h"

namespace Baizora {

class PoolIcons8Ball final : public PoolIcons {
public:
    bool groupsDecided() const { return m_setEvenOdd; }

protected:
    void startGame() override;
    void enterPocket(const Ref<PoolBall>& ball) override;
    void setEvenOdd(bool greater8);
    // Lays seven icons from indexOffset out as a block at the place of textureIndex, tinted c.
    void setTextureOffset(int indexOffset, int textureIndex, glm::vec4 c);
};

}  // namespace Baizora
