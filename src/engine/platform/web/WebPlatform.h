#pragma once
// Which platform rules a page in a browser plays by: a phone's (touches only, no mouse made from
// them) when the device's main pointer is a finger, a desktop's otherwise.
#include "host/Input.h"

namespace Baizora {

Platform webPlatform();

}  // namespace Baizora
