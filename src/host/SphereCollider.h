#pragma once
// A sphere-shaped collider: the balls, and the pockets' trigger volumes.
#include "host/Collider.h"

namespace Baizora {

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;  // in the object's own units, scaled by its largest world scale
    void visitFields(FieldVisitor& v) override;
};

}  // namespace Baizora
