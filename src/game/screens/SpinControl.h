#pragma once
// The spin control: a cue-ball picture on which a person taps or drags the point where the cue tip
// will strike (side spin, follow, draw). The picture's rim is the ball's rim, so the marker shows
// the true contact point; it goes no further than the miscue limit and follows the cue, which
// strikes through the centre again after each shot. Shown only while a person is aiming.
#include <vector>

#include <glm/glm.hpp>

#include "game/cue/PoolCue.h"
#include "game/players/HumanPlayer.h"
#include "host/Component.h"
#include "host/ScreenTexture.h"

namespace Baizora {

class SpinControl final : public Component {
public:
    Ref<ScreenTexture> dot;  // the marker of the chosen point
    float dotSize = 0.2f;    // the marker's width as a fraction of the picture's

    void visitFields(FieldVisitor& v) override;
    // Whether the pointer at `p` (pixels, origin bottom-left) is the control's: over the picture
    // while it is shown, or dragging a point that began on it. Aiming leaves such a pointer alone.
    bool holdsPointer(glm::vec2 p) const;

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;

private:
    // A person is to play and the cue waits to be aimed.
    bool inUse();
    bool over(glm::vec2 p) const;
    glm::vec2 centre() const;
    float radius() const;
    void show(bool shown);

    Ref<ScreenTexture> m_picture;
    Ref<PoolCue> m_cue;
    std::vector<Ref<HumanPlayer>> m_people;  // as they were when the cue last began to wait
    bool m_cueWaited = false;
    bool m_shown = false;
    bool m_dragging = false;
};

}  // namespace Baizora
