// A host header that leaks an engine type and a library type.
#pragma once
#include "engine/physics/PhysicsWorld.h"
#include <nlohmann/json.hpp>
