#pragma once
// A convex solid spanned by its corner points in the object's own coordinates: the cushions, whose
// ends are cut on the slant so that two meet at a pocket's point with no upright end face between.
#include <vector>

#include <glm/glm.hpp>

#include "host/Collider.h"

namespace Baizora {

class ConvexCollider final : public Collider {
public:
    static constexpr int kMinPoints = 4;
    static constexpr int kMaxPoints = 64;
    std::vector<glm::vec3> points;
    void visitFields(FieldVisitor& v) override;
};

}  // namespace Baizora
