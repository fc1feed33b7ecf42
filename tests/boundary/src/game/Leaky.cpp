// Every include below crosses the boundary; the boundary check must name each one.
#include <glm/glm.hpp>
#include <string>

#include <GL/gl.h>
#include <SDL.h>
#include <SDL2/SDL_mixer.h>
#include <btBulletDynamicsCommon.h>
#include <imgui.h>
#include "engine/core/Engine.h"
#include "host/World.h"
