// Every include below crosses the boundary; the boundary check must name each one.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Engine.h"
#include <SDL.h>
#include <SDL2/SDL_mixer.h>
#include <GL/gl.h>
#include <imgui.h>
#include <btBulletDynamicsCommon.h>
#include "host/World.h"
