#pragma once
// The playing surface of a table: the bed inside the cushion noses, and the height of its cloth.
// Balls check themselves against it when they come to rest, so none is ever silently lost.
#include <glm/glm.hpp>

#include "host/Component.h"

namespace Baizora {

class TableBounds final : public Component {
public:
    float xMin = -22.22f, xMax = 22.22f;
    float zMin = -11.11f, zMax = 11.11f;
    float bedY = 0.0f;
    float ballRadius = 0.5f;
    // How far past the nose lines a ball at the cloth's height can still be on the table: in a pocket's
    // mouth, or over its opening before it has dropped (a ball frozen there when every ball stopped).
    float pocketReach = 0.0f;
    // The room's floor, which nothing stands on: a ball driven off the table is out of play there.
    float floorY = -13.4f;

    void visitFields(FieldVisitor& v) override;
    // A resting ball centre belongs at the cloth's height, inside the cushions or in a pocket (with a
    // little tolerance); cushions fill everything else within that reach.
    bool holdsBallAt(glm::vec3 centre) const;
};

}  // namespace Baizora
