#pragma once
// A box-shaped collider: the cushions and the bed.
#include <glm/glm.hpp>

#include "host/Collider.h"

namespace Baizora {

class BoxCollider final : public Collider {
public:
    glm::vec3 size{1.0f};  // full extents along the object's own axes
    void visitFields(FieldVisitor& v) override;
};

}  // namespace Baizora
