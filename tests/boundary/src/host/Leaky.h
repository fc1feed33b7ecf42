// A host header that leaks an engine type and a library type.
#pragma once
#include <nlohmann/json.hpp>
#include "engine/physics/PhysicsWorld.h"
