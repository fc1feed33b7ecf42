#pragma once
// Lets the screen follow the device between the two landscape orientations, never into portrait,
// for the whole run: its object outlives scene loads.
#include "host/Component.h"

namespace Baizora {

class RotateDevice : public Component {
protected:
    void start() override;
};

}  // namespace Baizora
