#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/core/ComponentHooks.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderAccess.h"
#include "engine/physics/RigidBodyAccess.h"
#include "host/GameObject.h"

namespace Baizora {

namespace {

// Pairs of which neither body can move never need a narrow-phase test: the bed, cushions, frame and
// pockets overlap each other all over, and frozen balls rest on the bed.
struct MovingPairsOnly final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
    }
};

// A ball resting on the cloth hovers within this much of it between solver corrections.
constexpr float kClothContactSlack = 0.02f;

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : m_settings(settings) {
    m_config = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_config.get());
    // Every ball rests on the bed box all the time: the direct sphere-box test is many times cheaper
    // than the general convex one that Bullet picks by default.
    m_sphereBox = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    m_boxSphere = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    m_boxSphere->m_swapped = true;
    m_dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, m_sphereBox.get());
    m_dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, m_boxSphere.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_world = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(),
                                                        m_solver.get(), m_config.get());
    m_world->setGravity(bt(gravity()));
    m_pairFilter = std::make_unique<MovingPairsOnly>();
    m_world->getPairCache()->setOverlapFilterCallback(m_pairFilter.get());
    btContactSolverInfo& info = m_world->getSolverInfo();
    info.m_numIterations = m_settings.solverIterations;
    // Restitution at every speed, and no position correction that adds energy to slow contacts.
    info.m_restitutionVelocityThreshold = 0.0f;
    info.m_splitImpulse = 1;
    info.m_splitImpulsePenetrationThreshold = 0.0f;
    // Warm starting carries impulses over from the last step, which softens fresh ball-ball hits.
    info.m_solverMode &= ~SOLVER_USE_WARMSTARTING;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& e : m_entries) {
        m_world->removeCollisionObject(e->object.get());
        ColliderAccess::entry(*e->collider) = nullptr;
        if (e->body) RigidBodyAccess::entry(*e->body) = nullptr;
    }
    m_entries.clear();
}

std::unique_ptr<PhysicsEntry> PhysicsWorld::makeEntry(Collider& c, RigidBody* body) {
    auto e = std::make_unique<PhysicsEntry>();
    e->collider = &c;
    e->id = m_nextId++;
    const glm::vec3 scale = glm::abs(c.transform().localScale());
    if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
        e->childShape =
            std::make_unique<btSphereShape>(sphere->radius * std::max({scale.x, scale.y, scale.z}));
    } else if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        e->childShape = std::make_unique<btBoxShape>(bt(box->size * scale * 0.5f));
    } else {
        return nullptr;
    }
    if (c.center != glm::vec3(0.0f)) {
        auto compound = std::make_unique<btCompoundShape>(false, 1);
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), bt(c.center * scale)),
                                e->childShape.get());
        e->shape = std::move(compound);
    } else {
        e->shape = std::move(e->childShape);
    }
    const SurfaceValues surface = PhysicsSettings::surface(c.material);
    const btTransform pose(bt(c.transform().rotation()), bt(c.transform().position()));
    if (body && !c.isTrigger) {
        e->body = body;
        btVector3 inertia(0, 0, 0);
        e->shape->calculateLocalInertia(body->mass(), inertia);
        e->motion = std::make_unique<btDefaultMotionState>(pose);
        btRigidBody::btRigidBodyConstructionInfo info(body->mass(), e->motion.get(), e->shape.get(), inertia);
        info.m_friction = surface.friction;
        info.m_restitution = surface.restitution;
        info.m_rollingFriction = 0.0f;
        info.m_spinningFriction = 0.0f;
        auto rb = std::make_unique<btRigidBody>(info);
        // Bullet never puts a ball to sleep by its own thresholds (they would stop slow balls mid-shot);
        // only our rolling model does, once a ball has lain still for a while (see applyRollingModel).
        rb->setSleepingThresholds(0.0f, 0.0f);
        // Gravity is ours to switch per body; a sphere has no gyroscopic torque to integrate.
        rb->setFlags((rb->getFlags() | BT_DISABLE_WORLD_GRAVITY) & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
        e->object = std::move(rb);
    } else {
        e->object = std::make_unique<btCollisionObject>();
        e->object->setCollisionShape(e->shape.get());
        e->object->setWorldTransform(pose);
        e->object->setFriction(surface.friction);
        e->object->setRestitution(surface.restitution);
        int flags = e->object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
        if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e->object->setCollisionFlags(flags);
        // Static and sleeping: a pair of it with a resting ball is not even looked at.
        e->object->forceActivationState(ISLAND_SLEEPING);
    }
    // Sphere-box contacts are otherwise reported before touching, which kills slow cushion rebounds.
    // The bed keeps the default, so a resting ball never loses its contact for a step.
    if (c.material == PhysicsMaterial::CUSHION) e->object->setContactProcessingThreshold(0.0f);
    e->object->setUserPointer(e.get());
    e->syncedVersion = c.transform().version();
    return e;
}

void PhysicsWorld::insert(PhysicsEntry& e) {
    const int group = static_cast<int>(layerBit(e.collider->gameObject().layer()));
    if (btRigidBody* rb = e.rigid())
        m_world->addRigidBody(rb, group, -1);
    else
        m_world->addCollisionObject(e.object.get(), group, -1);
    if (e.body) applyBodyState(e);
}

void PhysicsWorld::addCollider(Collider& c) {
    if (ColliderAccess::entry(c)) return;
    RigidBody* body = nullptr;
    if (auto rb = c.gameObject().getComponent<RigidBody>();
        rb && rb->isActiveAndEnabled() && !RigidBodyAccess::entry(*rb) && !c.isTrigger)
        body = rb.get();
    auto e = makeEntry(c, body);
    if (!e) return;
    ColliderAccess::entry(c) = e.get();
    if (body) RigidBodyAccess::entry(*body) = e.get();
    insert(*e);
    m_entries.push_back(std::move(e));
}

void PhysicsWorld::removeCollider(Collider& c) {
    PhysicsEntry* e = ColliderAccess::entry(c);
    if (!e) return;
    if (RigidBody* body = e->body) {
        // The body outlives its Bullet object: keep its motion for when it is rebuilt.
        RigidBodyAccess::keptVelocity(*body) = gl(e->rigid()->getLinearVelocity());
        RigidBodyAccess::keptAngularVelocity(*body) = gl(e->rigid()->getAngularVelocity());
        RigidBodyAccess::entry(*body) = nullptr;
    }
    m_world->removeCollisionObject(e->object.get());
    ColliderAccess::entry(c) = nullptr;
    std::erase_if(m_entries, [e](const std::unique_ptr<PhysicsEntry>& p) { return p.get() == e; });
}

void PhysicsWorld::refreshObject(GameObject& object) {
    auto colliders = object.getComponents<Collider>();
    for (auto& c : colliders) removeCollider(*c);
    for (auto& c : colliders)
        if (c->isActiveAndEnabled()) addCollider(*c);
}

void PhysicsWorld::applyBodyState(PhysicsEntry& e) {
    btRigidBody* rb = e.rigid();
    RigidBody& body = *e.body;
    m_world->removeRigidBody(rb);
    int flags = rb->getCollisionFlags();
    if (body.isKinematic()) {
        rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb->setMassProps(0.0f, btVector3(0, 0, 0));
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        rb->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        e.shape->calculateLocalInertia(body.mass(), inertia);
        rb->setMassProps(body.mass(), inertia);
        rb->setLinearVelocity(bt(RigidBodyAccess::keptVelocity(body)));
        rb->setAngularVelocity(bt(RigidBodyAccess::keptAngularVelocity(body)));
    }
    rb->updateInertiaTensor();
    const unsigned k = body.constraints();
    rb->setLinearFactor(btVector3(k & RigidBody::FREEZE_POSITION_X ? 0 : 1,
                                  k & RigidBody::FREEZE_POSITION_Y ? 0 : 1,
                                  k & RigidBody::FREEZE_POSITION_Z ? 0 : 1));
    rb->setAngularFactor(btVector3(k & RigidBody::FREEZE_ROTATION_X ? 0 : 1,
                                   k & RigidBody::FREEZE_ROTATION_Y ? 0 : 1,
                                   k & RigidBody::FREEZE_ROTATION_Z ? 0 : 1));
    const int group = static_cast<int>(layerBit(e.collider->gameObject().layer()));
    m_world->addRigidBody(rb, group, -1);
    rb->setGravity(body.useGravity() && !body.isKinematic() ? bt(gravity()) : btVector3(0, 0, 0));
    wake(e);
}

void PhysicsWorld::wake(PhysicsEntry& e) {
    e.stillSteps = 0;
    if (btRigidBody* rb = e.rigid()) {
        // Kinematic bodies move by their transform and must stay awake to be followed.
        rb->forceActivationState(e.body->isKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        rb->setDeactivationTime(0.0f);
    }
}

void PhysicsWorld::syncIn() {
    // Objects moved by the game since the last step (placement, reset, kinematic moves) are teleported.
    for (auto& e : m_entries) {
        const Transform& t = e->collider->transform();
        const std::uint64_t v = t.version();
        if (v == e->syncedVersion) continue;
        e->syncedVersion = v;
        const btTransform pose(bt(t.rotation()), bt(t.position()));
        e->object->setWorldTransform(pose);
        if (btRigidBody* rb = e->rigid()) {
            rb->getMotionState()->setWorldTransform(pose);
            rb->setInterpolationWorldTransform(pose);
            wake(*e);
        }
        m_world->updateSingleAabb(e->object.get());
    }
}

void PhysicsWorld::syncOut() {
    for (auto& e : m_entries) {
        btRigidBody* rb = e->rigid();
        if (!rb || e->body->isKinematic() || !rb->isActive()) continue;
        const btTransform& pose = rb->getWorldTransform();
        Transform& t = e->collider->transform();
        t.setPositionAndRotation(gl(pose.getOrigin()), gl(pose.getRotation()));
        e->syncedVersion = t.version();
    }
}

void PhysicsWorld::physicsStep(float seconds) {
    syncIn();
    float fastest = 0.0f;
    for (auto& e : m_entries)
        if (btRigidBody* rb = e->rigid()) fastest = std::max(fastest, rb->getLinearVelocity().length());
    // Clamped before the conversion: a runaway speed must not overflow the int.
    const float wanted = std::ceil(fastest * seconds / m_settings.maxTravelPerSubstep);
    const int n = wanted < static_cast<float>(m_settings.maxSubsteps) ? std::max(1, static_cast<int>(wanted))
                                                                      : m_settings.maxSubsteps;
    std::vector<Event> begun;
    for (int i = 0; i < n; ++i) {
        for (auto& e : m_entries)
            if (btRigidBody* rb = e->rigid(); rb && e->pendingTorque != glm::vec3(0.0f))
                rb->applyTorque(bt(e->pendingTorque));
        m_world->stepSimulation(seconds / static_cast<float>(n), 0);
        scanContacts(begun);
        applyRollingModel(seconds / static_cast<float>(n));
    }
    for (auto& e : m_entries) e->pendingTorque = glm::vec3(0.0f);
    syncOut();
    dispatch(begun);
}

void PhysicsWorld::scanContacts(std::vector<Event>& begun) {
    m_touchingNow.clear();
    for (auto& e : m_entries) e->onCloth = false;
    const int count = m_dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        PhysicsEntry* a = entryOf(m->getBody0());
        PhysicsEntry* b = entryOf(m->getBody1());
        if (!a || !b) continue;
        const btManifoldPoint* touching = nullptr;
        float nearest = 1e30f;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            nearest = std::min(nearest, m->getContactPoint(p).getDistance());
            if (!touching && m->getContactPoint(p).getDistance() <= 0.0f) touching = &m->getContactPoint(p);
        }
        // A ball resting on the cloth hovers within a hair of it between solver corrections.
        if (nearest <= kClothContactSlack) {
            if (a->collider->material == PhysicsMaterial::CLOTH) b->onCloth = true;
            if (b->collider->material == PhysicsMaterial::CLOTH) a->onCloth = true;
        }
        if (!touching) continue;
        const std::pair<std::uint64_t, std::uint64_t> key = std::minmax(a->id, b->id);
        m_touchingNow.push_back(key);
        if (std::binary_search(m_touching.begin(), m_touching.end(), key)) continue;
        auto velocity = [](PhysicsEntry* e) {
            return e->rigid() ? gl(e->rigid()->getLinearVelocity()) : glm::vec3(0.0f);
        };
        begun.push_back({a->collider->gameObject().ref(), b->collider->gameObject().ref(),
                         gl(touching->getPositionWorldOnB()), gl(touching->m_normalWorldOnB),
                         velocity(a) - velocity(b), a->isTrigger() || b->isTrigger()});
    }
    std::sort(m_touchingNow.begin(), m_touchingNow.end());
    std::swap(m_touching, m_touchingNow);
}

void PhysicsWorld::applyRollingModel(float dt) {
    const float g = m_settings.gravity;
    for (auto& e : m_entries) {
        btRigidBody* rb = e->rigid();
        if (!rb || !e->onCloth || !e->body->coneFriction() || e->body->isKinematic() || !rb->isActive())
            continue;
        glm::vec3 v = gl(rb->getLinearVelocity());
        glm::vec3 w = gl(rb->getAngularVelocity());
        // Spin about the vertical axis dies away on the cloth.
        const float spinLoss = m_settings.spinDecay * dt;
        w.y = std::abs(w.y) <= spinLoss ? 0.0f : w.y - std::copysign(spinLoss, w.y);
        // Rolling resistance: a constant deceleration along the direction of travel, whatever it is.
        const float speed = std::hypot(v.x, v.z);
        float k = 1.0f;
        if (speed > 0.0f) k = std::max(0.0f, speed - m_settings.rollingResistance * g * dt) / speed;
        v.x *= k;
        v.z *= k;
        w.x *= k;
        w.z *= k;
        if (speed * k < m_settings.restSpeed && glm::length(w) < m_settings.restAngularSpeed) {
            v.x = v.z = 0.0f;
            w = glm::vec3(0.0f);
            // A ball that has lain still this long sleeps until something touches or moves it.
            if (++e->stillSteps * dt >= m_settings.sleepAfter && std::abs(v.y) < m_settings.restSpeed) {
                v.y = 0.0f;
                rb->setLinearVelocity(bt(v));
                rb->setAngularVelocity(bt(w));
                rb->forceActivationState(ISLAND_SLEEPING);
                continue;
            }
        } else {
            e->stillSteps = 0;
        }
        rb->setLinearVelocity(bt(v));
        rb->setAngularVelocity(bt(w));
    }
}

void PhysicsWorld::dispatch(const std::vector<Event>& events) {
    // Contacts first, then trigger entries; an object gone meanwhile hears nothing.
    for (bool triggers : {false, true})
        for (const Event& ev : events) {
            if (ev.trigger != triggers) continue;
            for (int side = 0; side < 2; ++side) {
                GameObject* self = (side == 0 ? ev.a : ev.b).get();
                const Ref<GameObject>& other = side == 0 ? ev.b : ev.a;
                if (!self || !other) continue;
                const Collision hit{other, ev.point, side == 0 ? ev.normalOnB : -ev.normalOnB,
                                    side == 0 ? ev.velocityAminusB : -ev.velocityAminusB};
                auto comps = self->components();
                for (auto& c : comps) {
                    if (!c->isActiveAndEnabled()) continue;
                    if (triggers)
                        ComponentHooks::onTriggerEnter(*c, hit);
                    else
                        ComponentHooks::onCollisionEnter(*c, hit);
                }
            }
        }
}

}  // namespace Baizora
