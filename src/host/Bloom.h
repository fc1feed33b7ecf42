#pragma once
// The bloom image effect of the camera on the same object: while the component is enabled, bright
// parts of the frame glow softly into their surroundings.
#include "host/Component.h"

namespace Baizora {

class Bloom final : public Component {
private:
    // Joins and leaves the renderer's list of its kind.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace Baizora
