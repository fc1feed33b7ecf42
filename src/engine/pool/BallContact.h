#pragma once
// How two balls meet: the line of centres at the moment they first touched, and the friction between
// their surfaces, which throws the struck ball off the line of centres. Plain values in world units.
#include <optional>

#include <glm/glm.hpp>

namespace Baizora {

// A ball's centre (units) and velocity (units/s).
struct BallPath {
    glm::vec3 centre{0.0f};
    glm::vec3 velocity{0.0f};
    float radius = 0.5f;
};

// Where a contact between a and b lies: the normal on b (pointing to a) and the point on each surface.
struct ContactFrame {
    glm::vec3 normalOnB{0.0f};
    glm::vec3 pointOnA{0.0f};
    glm::vec3 pointOnB{0.0f};
};

// Two balls are found touching only once a sub-step has pushed them into each other, and the line of
// their centres then is not the line at first touch: a cut would be bent by up to a few degrees. The
// contact set back to where the two spheres first touched, at most `substep` seconds earlier; empty
// when it needs no setting back (the balls not yet sunk into each other, or parting).
std::optional<ContactFrame> firstTouch(const BallPath& a, const BallPath& b, float distance, float substep);

// Ball-ball friction against the sliding speed (m/s) of the surfaces at the contact: the fit of
// measured throw, mu = a + b exp(-c v), a = 0.00995, b = 0.108, c = 1.088 s/m (Dr. Dave Alciatore,
// "The effects of cut angle, speed, and spin on object ball throw", technical proof A.14). About 0.11
// for a slow cut, 0.017 once the balls slide past each other at 2.5 m/s: slow cuts throw more.
float ballBallFriction(float slidingSpeed);

// The friction of a ball-ball contact whose surfaces move at `relative` (units/s, a's less b's) across
// the normal `normalOnB`, with `metresPerUnit` the world's scale.
float ballBallFrictionAt(glm::vec3 relative, glm::vec3 normalOnB, float metresPerUnit);

}  // namespace Baizora
