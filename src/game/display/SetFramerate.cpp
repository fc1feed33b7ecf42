/*
 * Hands framerate to the world's time object in start; a later change to the field is not passed
 * on.
 */
#include "game/display/SetFramerate.h"

#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void SetFramerate::visitFields(FieldVisitor& v) {
    v.field("framerate", framerate, Bounds::atLeast(0.0));
}

void SetFramerate::start() {
    world().time().setTargetFrameRate(framerate);
}

}  // namespace Baizora
