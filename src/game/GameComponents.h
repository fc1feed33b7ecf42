#pragma once
// Every component type of the game that scene and template files may name.
#include "host/ComponentRegistry.h"

namespace Baizora {

ComponentRegistry gameComponents();

}  // namespace Baizora
