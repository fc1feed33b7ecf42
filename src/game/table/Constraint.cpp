/*
 * Reads the position once, clamps each flagged axis between the x (min) and y (max) of its pair,
 * and writes the result back; an unflagged axis keeps its value.
 */
#include "game/table/Constraint.h"

#include "host/Fields.h"
#include "host/Transform.h"

namespace Baizora {

void Constraint::visitFields(FieldVisitor& v) {
    v.field("constraintX", constraintX);
    v.field("constraintY", constraintY);
    v.field("constraintZ", constraintZ);
    v.field("xAxis", xAxis);
    v.field("yAxis", yAxis);
    v.field("zAxis", zAxis);
}

void Constraint::lateUpdate() {
    glm::vec3 p = transform().position();
    if (constraintX) p.x = clamp(p.x, xAxis.x, xAxis.y);
    if (constraintY) p.y = clamp(p.y, yAxis.x, yAxis.y);
    if (constraintZ) p.z = clamp(p.z, zAxis.x, zAxis.y);
    transform().setPosition(p);
}

}  // namespace Baizora
