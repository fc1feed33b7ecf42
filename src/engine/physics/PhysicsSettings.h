#pragma once
// Every physics number of the game in one place: the step, the solver, the surfaces, the cue's squirt
// and the cloth's rolling-ball model (the contact models themselves are in engine/pool/). World unit =
// one ball diameter (57.15 mm); ball radius 0.5; mass 1.
#include <algorithm>
#include <cmath>

#include "engine/pool/ClothModel.h"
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
    float metresPerUnit = 0.05715f;
    // Engine step (Engine::fixedDeltaTime) is 1/240 s; within it the step is divided so that no fast
    // ball that may meet a ball or a cushion in it moves more than this far in one sub-step (a tenth of
    // a diameter): nothing tunnels through a cushion or a ball even at 1.5 times the cue's full power,
    // and a cushion is never entered deeply. A fast ball on open cloth needs no sub-steps.
    float maxTravelPerSubstep = 0.1f;
    int maxSubsteps = 16;
    // Solver iterations while balls touch balls (a rack is a chain of contacts that needs many), and
    // while a ball touches a cushion as well as the cloth, or only the cloth.
    int solverIterations = 10;
    int solverIterationsAtCushion = 4;
    int solverIterationsOnCloth = 2;

    // Per material; the pairs that matter come out as
    //   ball-ball:    restitution 0.93; friction by sliding speed (ballBallFriction, BallContact.h)
    //   ball-cloth:   friction 0.20 (sliding), restitution 0 (no bounce off the bed)
    //   ball-cushion: friction 0.20; restitution by impact speed (cushionRestitution, CushionContact.h)
    //   ball-liner:   friction 0, restitution 0.2. The back of a pocket is padded leather that swallows
    //                 a fast ball: a ball driven into it at break speed drops instead of springing
    //                 back out, and no friction on its upright face turns the ball's roll into a leap.
    //   ball-facing:  friction 0.05; restitution by impact speed, as a cushion. A side pocket's facing
    //                 is cut upright and meets the ball at its equator, the wall a ball rattles off in
    //                 Alciatore's pocket tolerance proofs (TP 3.5, 3.6). On an upright face friction
    //                 lifts a rolling ball by mu times its impact impulse, which a real facing's nose
    //                 above the equator takes back: with the cushion's 0.2 balls rattled out airborne;
    //                 with none a fast ball glanced along the face into the pocket and nothing shut.
    static SurfaceValues surface(PhysicsMaterial m);

    // The cloth's rolling-ball model (bodies with cone friction).
    ClothSettings cloth;
    // Squirt: a cue tip struck off centre pushes the ball off the line of the stroke, away from the
    // side struck. The tip grips the ball while they touch and the cue's end gives way sideways as an
    // effective end mass m_e; equal sideways speeds of the tip and of the ball's contact point give
    //   tan(squirt) = 5/2 s k / (1 + m / m_e + 5/2 (1 - s^2)),
    // s the tip's offset to the side and k the depth of the contact behind the centre, in radii (Ron
    // Shepard, "Amateur Physics for the Amateur Pool Player", 1997; Dr. Dave Alciatore, technical proof
    // A.31, "squirt angle"). An ordinary maple shaft's end mass is about 8.5 g, a twentieth of a 170 g
    // cue ball: 2.7 degrees at half a radius of side (measured shafts: 2-3.5; low-squirt ones 1-2).
    float cueEndMass = 0.05f;  // times the cue ball's mass
    // Radians, positive (the ball leaving to the left) for a tip right of centre; offsets in radii.
    float squirtAngle(float side, float height) const {
        const float s = std::clamp(side, -1.0f, 1.0f);
        const float k = std::sqrt(std::max(0.0f, 1.0f - s * s - height * height));
        return std::atan(2.5f * s * k / (1.0f + 1.0f / cueEndMass + 2.5f * (1.0f - s * s)));
    }
};

inline SurfaceValues PhysicsSettings::surface(PhysicsMaterial m) {
    switch (m) {
        case PhysicsMaterial::BALL:
            return {0.2236f, 0.9644f};
        case PhysicsMaterial::CLOTH:
            return {0.8944f, 0.0f};
        case PhysicsMaterial::CUSHION:
            return {0.8944f, 0.8295f};
        case PhysicsMaterial::LINER:
            return {0.0f, 0.2074f};
        case PhysicsMaterial::FACING:
            return {0.2236f, 0.8295f};
        case PhysicsMaterial::DEFAULT:
        case PhysicsMaterial::OPENING:
            break;
    }
    return {0.5f, 0.0f};
}

}  // namespace Baizora
