#include "game/display/RotateDevice.h"

#include "host/GameObject.h"
#include "host/World.h"

namespace Baizora {

void RotateDevice::start() {
    // Every scene carries one, so that any scene can be the first; the one kept from an earlier
    // scene already does the work, and a second copy would pile up with every load.
    for (const Ref<RotateDevice>& other : world().findAll<RotateDevice>())
        if (other.get() != this && other->isActiveAndEnabled()) {
            world().destroy(gameObject());
            return;
        }
    Screen& screen = world().screen();
    screen.orientation = ScreenOrientation::AUTO_ROTATION;
    screen.autorotateToPortrait = false;
    screen.autorotateToPortraitUpsideDown = false;
    world().keepAcrossLoads(gameObject());
}

}  // namespace Baizora
