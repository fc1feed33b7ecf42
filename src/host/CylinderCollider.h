#pragma once
// A cylinder standing on the object's own y axis: the pockets' openings in the slate.
#include "host/Collider.h"

namespace Baizora {

class CylinderCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 1.0f;
    void visitFields(FieldVisitor& v) override;
};

}  // namespace Baizora
