#pragma once
// Keeps its object within per-axis ranges after every frame's updates, while enabled. The cue ball
// switches it on for the length of a placement drag.
#include <glm/glm.hpp>

#include "host/Component.h"

namespace Baizora {

class Constraint final : public Component {
public:
    bool constraintX = false;
    bool constraintY = false;
    bool constraintZ = false;
    glm::vec2 xAxis{-10.0f, 10.0f};  // (min, max), world units
    glm::vec2 yAxis{0.0f, 40.0f};
    glm::vec2 zAxis{0.0f, 40.0f};

    void visitFields(FieldVisitor& v) override;
    // min if v < min, else max if v > max, else v (so with min > max every value becomes a bound).
    static float clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }

protected:
    void lateUpdate() override;
};

}  // namespace Baizora
