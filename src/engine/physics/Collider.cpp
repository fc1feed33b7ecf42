/*
 * Ties colliders to the physics world and lists their editable fields for a visitor. Enabling a
 * collider adds it to the world and disabling it takes it out again. Each shape visits the shared
 * fields first and then its own dimensions.
 */
#include "host/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "host/Assert.h"
#include "host/BoxCollider.h"
#include "host/ConvexCollider.h"
#include "host/CylinderCollider.h"
#include "host/Fields.h"
#include "host/SphereCollider.h"
#include "host/World.h"

namespace Baizora {

void Collider::visitFields(FieldVisitor& v) {
    v.field("isTrigger", isTrigger);
    v.field("center", center);
    v.field("material", material, {"default", "ball", "cloth", "cushion", "opening", "liner", "facing"});
}

void Collider::onEnable() {
    PhysicsWorld::of(*this).addCollider(*this);
}
void Collider::onDisable() {
    PhysicsWorld::of(*this).removeCollider(*this);
}

void SphereCollider::visitFields(FieldVisitor& v) {
    Collider::visitFields(v);
    // The bound excludes zero itself, as for the box and cylinder dimensions below.
    v.field("radius", radius, Bounds::above(0.0));
}

void BoxCollider::visitFields(FieldVisitor& v) {
    Collider::visitFields(v);
    v.field("size", size, Bounds::above(0.0));
}

void ConvexCollider::visitFields(FieldVisitor& v) {
    Collider::visitFields(v);
    // Limits the number of points, where the other shapes limit their sizes.
    v.field("points", points, kMinPoints, kMaxPoints);
}

void CylinderCollider::visitFields(FieldVisitor& v) {
    Collider::visitFields(v);
    v.field("radius", radius, Bounds::above(0.0));
    v.field("height", height, Bounds::above(0.0));
}

}  // namespace Baizora
