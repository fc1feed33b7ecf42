#pragma once
// The outline of the cue ball where the guide says it will meet the first ball: a ring of the
// ball's size turned to face the eye, so that it reads as a ball's silhouette from every view.
#include <glm/glm.hpp>

namespace Baizora {

class LineRenderer;

// Points the ring takes, the first repeated at the end to close it.
inline constexpr int kGhostRingPoints = 33;

// Lays `ring` round `centre` at `radius`, in the plane facing `eye`; an eye at the centre leaves
// the ring flat on the bed.
void placeGhostRing(LineRenderer& ring, glm::vec3 centre, float radius, glm::vec3 eye);

}  // namespace Baizora
