#pragma once
// How a ball springs back off a cushion's rubber (or a pocket's facing): the restitution by the speed
// of the impact. Plain values in world units.
#include <optional>

#include <glm/glm.hpp>

namespace Baizora {

// Ball-cushion restitution against the normal impact speed (m/s). Rubber is viscoelastic, and for
// viscoelastic impacts 1 - e grows as v^(1/5) (Ramirez, Poeschel, Brilliantov & Schwager, "Coefficient
// of restitution of colliding viscoelastic spheres", Phys. Rev. E 60, 4465, 1999). Scaled to 0.85 at
// 1 m/s, it spans the 0.75-0.9 measured for pool cushions: 0.90 at 0.1 m/s, 0.80 at 4 m/s, 0.75 at
// a 12 m/s break.
float cushionRestitution(float normalSpeed);

// The restitution of a contact whose surfaces move at `relative` (units/s, a's less b's) across the
// normal `normalOnB`, with `metresPerUnit` the world's scale; empty while they do not close in, when
// restitution does not matter.
std::optional<float> cushionRestitutionAt(glm::vec3 relative, glm::vec3 normalOnB, float metresPerUnit);

}  // namespace Baizora
