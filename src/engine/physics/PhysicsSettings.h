#pragma once
// Every physics number of the game in one place: the step, the solver, the surfaces and the
// rolling-ball model. World unit = one ball diameter (57.15 mm); ball radius 0.5; mass 1.
#include <array>

#include "host/Collider.h"

namespace Baizora {

// Bullet combines two surfaces by multiplying their values, so each material carries the square
// root-like share that gives the wanted pair values.
struct SurfaceValues {
    float friction;
    float restitution;
};

struct PhysicsSettings {
    // 9.81 m/s^2 in ball diameters.
    float gravity = 171.7f;
    // Engine step (Engine::fixedDeltaTime) is 1/240 s; within it a fast ball is sub-stepped so that no
    // ball moves more than this far in one sub-step (a tenth of a diameter): nothing tunnels through a
    // cushion or a ball even at twice the cue's full power, and a cushion is never entered deeply.
    float maxTravelPerSubstep = 0.1f;
    int maxSubsteps = 16;
    int solverIterations = 10;

    // Per material; the pairs that matter come out as
    //   ball-ball:    friction 0.05, restitution 0.93
    //   ball-cloth:   friction 0.20 (sliding), restitution 0 (no bounce off the bed)
    //   ball-cushion: friction 0.20, restitution 0.80
    static SurfaceValues surface(PhysicsMaterial m);

    // Rolling-ball model on the cloth (bodies with cone friction), per second:
    float rollingResistance = 0.01f;  // times g: a rolling ball slows by 1.7 units/s^2
    float spinDecay = 10.0f;          // rad/s^2 of spin about the vertical axis lost
    // Below both of these a ball on the cloth is stopped outright, so it never creeps.
    float restSpeed = 0.02f;         // units/s
    float restAngularSpeed = 0.05f;  // rad/s
    // A ball held still this long (seconds) sleeps: no cost until it is touched or moved again.
    float sleepAfter = 0.1f;
};

inline SurfaceValues PhysicsSettings::surface(PhysicsMaterial m) {
    switch (m) {
        case PhysicsMaterial::BALL:
            return {0.2236f, 0.9644f};
        case PhysicsMaterial::CLOTH:
            return {0.8944f, 0.0f};
        case PhysicsMaterial::CUSHION:
            return {0.8944f, 0.8295f};
        case PhysicsMaterial::DEFAULT:
            break;
    }
    return {0.5f, 0.0f};
}

}  // namespace Baizora
