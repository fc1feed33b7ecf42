#pragma once
// Starts this object's audio source once, on its first frame.
#include "host/Component.h"

namespace Baizora {

class PlayOnStart final : public Component {
protected:
    void start() override;
};

}  // namespace Baizora
