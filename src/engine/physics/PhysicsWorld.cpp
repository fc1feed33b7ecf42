#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/core/ComponentHooks.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderAccess.h"
#include "engine/physics/RigidBodyAccess.h"
#include "host/GameObject.h"

namespace Baizora {

namespace {

// Pairs of which neither body can move never need a narrow-phase test: the bed, cushions, frame and
// pockets overlap each other all over, and frozen balls rest on the bed. A trigger still notices a
// kinematic body that is held inside it.
struct MovingPairsOnly final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject()) return true;
        return (a->isKinematicObject() && !b->hasContactResponse()) ||
               (b->isKinematicObject() && !a->hasContactResponse());
    }
};

// A teleport shorter than this (squared, in units) is a rotation or a rewrite of the same place.
constexpr float kMovedSq = 1e-8f;
// A ball resting on the cloth hovers within this much of it between solver corrections.
constexpr float kClothContactSlack = 0.02f;
// The cloth carries a ball itself only while the ball lies within this much of its surface.
constexpr float kCarrySink = 0.002f;

// Bullet's world with a hook between its collision detection and its solver, where the contacts
// found can still be changed.
class ShapingWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // Shapes the contacts and answers how many solver iterations they need.
    std::function<int()> beforeSolve;

protected:
    void solveConstraints(btContactSolverInfo& info) override {
        info.m_numIterations = beforeSolve();
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
    // No body uses Bullet's continuous collision detection (sub-steps do that work, see
    // PhysicsSettings), so the per-body pass that prepares it is skipped.
    void createPredictiveContacts(btScalar) override {}
};

float sphereRadius(const PhysicsEntry& e) {
    return e.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE
               ? static_cast<const btSphereShape*>(e.shape.get())->getRadius()
               : 0.0f;
}

// Two balls are found touching only once a sub-step has pushed them into each other, and the line of
// their centres then is not the line at first touch: a cut would be bent by up to a few degrees.
// The contact is set back to where the two spheres first touched, at most one sub-step earlier.
void setBackToFirstTouch(btManifoldPoint& cp, const btRigidBody& a, float ra, const btRigidBody& b, float rb,
                         float substep) {
    const btVector3 d = a.getCenterOfMassPosition() - b.getCenterOfMassPosition();
    const btVector3 v = a.getLinearVelocity() - b.getLinearVelocity();
    const float reach = ra + rb;
    const float closing = d.dot(v);  // negative while they close in
    if (cp.getDistance() >= 0.0f || closing >= 0.0f || v.length2() < 1e-12f) return;
    const float disc = closing * closing - v.length2() * (d.length2() - reach * reach);
    const float t = std::min((closing + std::sqrt(std::max(disc, 0.0f))) / v.length2(), substep);
    const btVector3 touch = d - t * v;
    if (touch.length2() < 1e-12f) return;
    const btVector3 n = touch.normalized();
    cp.m_normalWorldOnB = n;
    cp.m_positionWorldOnA = a.getCenterOfMassPosition() - n * ra;
    cp.m_positionWorldOnB = b.getCenterOfMassPosition() + n * rb;
}

btVector3 velocityAt(const PhysicsEntry& e, const btVector3& point) {
    const btRigidBody* rb = e.rigid();
    return rb ? rb->getVelocityInLocalPoint(point - rb->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : m_settings(settings) {
    // Bullet's default pools hold 4096 manifolds and 4096 pair algorithms (about 4 MB); sixteen balls
    // among the table's pieces never have more than a few hundred pairs, and Bullet allocates beyond
    // its pools when it must.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    m_config = std::make_unique<btDefaultCollisionConfiguration>(pools);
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
    auto world = std::make_unique<ShapingWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                m_config.get());
    world->beforeSolve = [this] { return shapeContacts(); };
    m_world = std::move(world);
    // Static objects keep their bounds until something moves them (syncIn updates those).
    m_world->setForceUpdateAllAabbs(false);
    m_world->setGravity(bt(gravity()));
    m_pairFilter = std::make_unique<MovingPairsOnly>();
    m_world->getPairCache()->setOverlapFilterCallback(m_pairFilter.get());
    btContactSolverInfo& info = m_world->getSolverInfo();
    // Restitution at every speed, and no position correction that adds energy to slow contacts.
    info.m_restitutionVelocityThreshold = 0.0f;
    info.m_splitImpulse = 1;
    info.m_splitImpulsePenetrationThreshold = 0.0f;
    // Warm starting carries impulses over from the last step, which softens fresh ball-ball hits.
    info.m_solverMode &= ~SOLVER_USE_WARMSTARTING;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& e : m_entries) {
        if (!e->isOpening()) m_world->removeCollisionObject(e->object.get());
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
    } else if (auto* convex = dynamic_cast<ConvexCollider*>(&c)) {
        e->childShape = m_hulls->shape(convex->points, scale);
    } else if (auto* cylinder = dynamic_cast<CylinderCollider*>(&c)) {
        const float r = cylinder->radius * std::max(scale.x, scale.z);
        e->childShape = std::make_unique<btCylinderShape>(btVector3(r, cylinder->height * scale.y * 0.5f, r));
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
    if (c.material == PhysicsMaterial::CUSHION || c.material == PhysicsMaterial::FACING)
        e->object->setContactProcessingThreshold(0.0f);
    e->object->setUserPointer(e.get());
    e->syncedVersion = c.transform().version();
    return e;
}

void PhysicsWorld::insert(PhysicsEntry& e) {
    if (e.isOpening()) {
        e.shape->getAabb(e.object->getWorldTransform(), e.aabbMin, e.aabbMax);
        m_openings.push_back(&e);
        return;
    }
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
    m_changedSinceStep = true;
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
    if (e->isOpening())
        std::erase(m_openings, e);
    else
        m_world->removeCollisionObject(e->object.get());
    ColliderAccess::entry(c) = nullptr;
    std::erase_if(m_entries, [e](const std::unique_ptr<PhysicsEntry>& p) { return p.get() == e; });
    m_changedSinceStep = true;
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
    m_changedSinceStep = true;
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
        m_changedSinceStep = true;
        const btTransform pose(bt(t.rotation()), bt(t.position()));
        if ((e->object->getWorldTransform().getOrigin() - pose.getOrigin()).length2() > kMovedSq)
            forgetTouching(e->id);
        e->object->setWorldTransform(pose);
        if (btRigidBody* rb = e->rigid()) {
            rb->getMotionState()->setWorldTransform(pose);
            rb->setInterpolationWorldTransform(pose);
            wake(*e);
        }
        if (e->isOpening())
            e->shape->getAabb(pose, e->aabbMin, e->aabbMax);
        else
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

namespace {

// Whether anything that pushes back (not the object itself, not the cloth under it, not a trigger)
// has its bounds within a box.
struct AnythingSolidNear final : btBroadphaseAabbCallback {
    const btCollisionObject* self = nullptr;
    bool found = false;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsEntry* e = entryOf(o);
        if (o != self && e && !e->isTrigger() && e->collider->material != PhysicsMaterial::CLOTH)
            found = true;
        return !found;
    }
};

}  // namespace

int PhysicsWorld::substepsFor(float seconds) const {
    float fastest = 0.0f;
    for (auto& e : m_entries)
        if (const btRigidBody* rb = e->rigid(); rb && rb->isActive())
            fastest = std::max(fastest, rb->getLinearVelocity().length());
    // Sub-steps are needed only where a fast ball can meet something within this step; out on the
    // open cloth one step moves it as exactly. Both it and whatever comes toward it may travel.
    const float reach = 2.0f * fastest * seconds;
    float needed = 0.0f;
    for (auto& e : m_entries) {
        const btRigidBody* rb = e->rigid();
        if (!rb || !rb->isActive()) continue;
        const float speed = rb->getLinearVelocity().length();
        if (speed * seconds <= m_settings.maxTravelPerSubstep || speed <= needed) continue;
        btVector3 lo, hi;
        rb->getCollisionShape()->getAabb(rb->getWorldTransform(), lo, hi);
        AnythingSolidNear near;
        near.self = rb;
        m_broadphase->aabbTest(lo - btVector3(reach, reach, reach), hi + btVector3(reach, reach, reach),
                               near);
        if (near.found) needed = speed;
    }
    // Compared as a float first: a runaway speed must not overflow the conversion.
    const float wanted = std::ceil(needed * seconds / m_settings.maxTravelPerSubstep);
    if (!(wanted < static_cast<float>(m_settings.maxSubsteps))) return m_settings.maxSubsteps;
    return std::max(1, static_cast<int>(wanted));
}

bool PhysicsWorld::nothingToStep() const {
    if (m_changedSinceStep) return false;
    for (const auto& e : m_entries)
        if (const btRigidBody* rb = e->rigid(); rb && rb->isActive() && !e->body->isKinematic()) return false;
    return true;
}

bool PhysicsWorld::skipsIdleStep(IdleCheck& check) {
    // With every body that can move asleep or kinematic and nothing added, removed, restated or moved,
    // a step moves nothing, but its first one may still drop contacts left over from the motion before.
    // Once one such step has changed nothing, the next leave out the narrow phase, the solver and our
    // contact passes. The broadphase still runs: its tree reorganises itself a little on every pass,
    // and the order it finds pairs in later decides the order of the solver's contacts.
    check.still = nothingToStep();
    if (check.still && m_settled && m_skipsIdleSteps) {
        m_world->updateAabbs();
        m_broadphase->calculateOverlappingPairs(m_dispatcher.get());
        ++m_skippedSteps;
        return true;
    }
    m_changedSinceStep = false;
    if (check.still) check.touchingBefore = m_touching;
    return false;
}

void PhysicsWorld::noteIdleStep(const IdleCheck& check, bool begunContacts) {
    m_settled = check.still && !begunContacts && check.touchingBefore == m_touching;
}

void PhysicsWorld::physicsStep(float seconds) {
    syncIn();
    IdleCheck idle;
    if (skipsIdleStep(idle)) return;
    const int n = substepsFor(seconds);
    std::vector<Event> begun;
    for (int i = 0; i < n; ++i) {
        for (auto& e : m_entries)
            if (btRigidBody* rb = e->rigid(); rb && e->pendingTorque != glm::vec3(0.0f))
                rb->applyTorque(bt(e->pendingTorque));
        m_substep = seconds / static_cast<float>(n);
        m_world->stepSimulation(m_substep, 0);
        scanContacts(begun);
        applyRollingModel(seconds / static_cast<float>(n));
    }
    for (auto& e : m_entries) e->pendingTorque = glm::vec3(0.0f);
    syncOut();
    noteIdleStep(idle, !begun.empty());
    dispatch(begun);
}

void PhysicsWorld::scanContacts(std::vector<Event>& begun) {
    m_touchingNow.clear();
    for (auto& e : m_entries) e->onCloth = false;
    // Balls the cloth carried in this sub-step lie on it; their contact is no new one.
    for (auto& [ball, key] : m_carried) {
        ball->onCloth = true;
        m_touchingNow.push_back(key);
    }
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
    keepFrozenPairs();
    std::swap(m_touching, m_touchingNow);
}

// A pair of which neither body can move has no manifold (the broadphase filter drops it), yet what
// touched when the balls were frozen still touches: it stays a touching pair, so that releasing the
// balls for the next shot reports no contact that never began.
void PhysicsWorld::keepFrozenPairs() {
    std::vector<std::uint64_t> still;
    for (auto& e : m_entries)
        if (e->object->isStaticOrKinematicObject()) still.push_back(e->id);
    std::sort(still.begin(), still.end());
    const auto isStill = [&](std::uint64_t id) { return std::binary_search(still.begin(), still.end(), id); };
    const std::size_t found = m_touchingNow.size();
    for (const auto& key : m_touching)
        if (isStill(key.first) && isStill(key.second) &&
            !std::binary_search(m_touchingNow.begin(),
                                m_touchingNow.begin() + static_cast<std::ptrdiff_t>(found), key))
            m_touchingNow.push_back(key);
    std::inplace_merge(m_touchingNow.begin(), m_touchingNow.begin() + static_cast<std::ptrdiff_t>(found),
                       m_touchingNow.end());
}

// A body the game moved elsewhere (a ball placed by hand, the cue ball back on its spot) has left
// whatever it touched.
void PhysicsWorld::forgetTouching(std::uint64_t id) {
    std::erase_if(m_touching, [id](const auto& key) { return key.first == id || key.second == id; });
}

void PhysicsWorld::applyRollingModel(float dt) {
    const float g = m_settings.gravity;
    for (auto& e : m_entries) {
        btRigidBody* rb = e->rigid();
        if (!rb || !e->onCloth || !e->body->coneFriction() || e->body->isKinematic() || !rb->isActive() ||
            sphereRadius(*e) <= 0.0f)
            continue;
        const float r = sphereRadius(*e);
        glm::vec3 v = gl(rb->getLinearVelocity());
        glm::vec3 w = gl(rb->getAngularVelocity());
        // Spin about the vertical axis dies away on the cloth on its own, rolling or not.
        const float spinLoss = m_settings.spinDecay * dt;
        w.y = std::abs(w.y) <= spinLoss ? 0.0f : w.y - std::copysign(spinLoss, w.y);
        // While the contact point slides over the cloth, the cloth's sliding friction (Bullet's) works
        // on the ball. Once it rolls, rolling resistance slows it along its path, and its spin keeps
        // pace with its speed instead of being scaled on its own.
        if (std::hypot(v.x + r * w.z, v.z - r * w.x) <= m_settings.rollingSlip) {
            const float speed = std::hypot(v.x, v.z);
            const float k =
                speed > 0.0f ? std::max(0.0f, speed - m_settings.rollingResistance * g * dt) / speed : 0.0f;
            v.x *= k;
            v.z *= k;
            w.x = v.z / r;
            w.z = -v.x / r;
        }
        if (std::hypot(v.x, v.z) < m_settings.restSpeed && glm::length(w) < m_settings.restAngularSpeed) {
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

bool PhysicsEntry::contains(const btVector3& q) const {
    if (q.x() < aabbMin.x() || q.y() < aabbMin.y() || q.z() < aabbMin.z() || q.x() > aabbMax.x() ||
        q.y() > aabbMax.y() || q.z() > aabbMax.z())
        return false;
    btTransform pose = object->getWorldTransform();
    const btCollisionShape* s = shape.get();
    if (s->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(s);
        pose = pose * compound->getChildTransform(0);
        s = compound->getChildShape(0);
    }
    const btVector3 p = pose.invXform(q);
    switch (s->getShapeType()) {
        case CYLINDER_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btCylinderShape*>(s)->getHalfExtentsWithMargin();
            return p.x() * p.x() + p.z() * p.z() <= h.x() * h.x() && std::abs(p.y()) <= h.y();
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            return std::abs(p.x()) <= h.x() && std::abs(p.y()) <= h.y() && std::abs(p.z()) <= h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape*>(s)->getRadius();
            return p.length2() <= r * r;
        }
        default:
            return false;
    }
}

bool PhysicsWorld::overOpening(const btVector3& point) const {
    for (const PhysicsEntry* o : m_openings)
        if (o->contains(point)) return true;
    return false;
}

// A ball that touches nothing but the cloth is carried by it here rather than by Bullet's solver: the
// cloth's normal impulse stops it sinking (no bounce), and its sliding friction, mu times that impulse,
// acts against the slip of the contact point until the ball rolls. A solid sphere's slip changes by
// 7/2 of the friction impulse per unit mass, so the friction never overshoots into reverse slip.
bool PhysicsWorld::carryOnCloth(PhysicsEntry& ball, btPersistentManifold& m, float dt) {
    const float r = sphereRadius(ball);
    btRigidBody* rb = ball.rigid();
    if (r <= 0.0f || !ball.body->coneFriction() || m.getNumContacts() != 1) return false;
    const btManifoldPoint& cp = m.getContactPoint(0);
    // Sunk into the cloth (a landing), or clear of it: Bullet's contact handles those.
    if (cp.getDistance() < -kCarrySink || cp.getDistance() > kCarrySink) return false;
    const btVector3 n = m.getBody0() == rb ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;  // cloth to ball
    // Bullet's solver adds this sub-step's gravity and torques itself: work on the velocities with
    // them, and hand back the velocities without them.
    const btVector3 dv = rb->getTotalForce() * rb->getInvMass() * dt;
    const btVector3 dw = rb->getInvInertiaTensorWorld() * rb->getTotalTorque() * dt;
    btVector3 v = rb->getLinearVelocity() + dv, w = rb->getAngularVelocity() + dw;
    const float normal = -v.dot(n);
    if (normal < 0.0f) return false;  // leaving the cloth
    v += normal * n;
    const btVector3 arm = -r * n;
    btVector3 slip = v + w.cross(arm);
    slip -= slip.dot(n) * n;
    const float slipSpeed = slip.length();
    if (slipSpeed > 1e-6f) {
        const float friction = std::min(cp.m_combinedFriction * normal, slipSpeed / 3.5f);
        const btVector3 impulse = -friction / slipSpeed * slip;
        v += impulse;
        w += arm.cross(impulse) / (0.4f * r * r);
    }
    rb->setLinearVelocity(v - dv);
    rb->setAngularVelocity(w - dw);
    return true;
}

// A sphere meets a box at one point. Bullet keeps the points of earlier steps in the manifold while
// they stay near, and each would cost the solver a contact of its own: only the deepest is kept.
void keepDeepestPoint(btPersistentManifold& m) {
    int deepest = 0;
    for (int p = 1; p < m.getNumContacts(); ++p)
        if (m.getContactPoint(p).getDistance() < m.getContactPoint(deepest).getDistance()) deepest = p;
    for (int p = m.getNumContacts() - 1; p >= 0; --p)
        if (p != deepest) m.removeContactPoint(p);
}

int PhysicsWorld::shapeContacts() {
    const float toMetres = m_settings.metresPerUnit;
    bool ballsTouch = false, cushionTouch = false;
    const int count = m_dispatcher->getNumManifolds();
    // Which bodies touch (or are about to touch) something other than the cloth in this sub-step.
    ++m_tick;
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        PhysicsEntry* a = entryOf(m->getBody0());
        PhysicsEntry* b = entryOf(m->getBody1());
        if (!a || !b || m->getNumContacts() == 0 || a->collider->material == PhysicsMaterial::CLOTH ||
            b->collider->material == PhysicsMaterial::CLOTH)
            continue;
        a->busyTick = b->busyTick = m_tick;
    }
    m_carried.clear();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        const PhysicsEntry* a = entryOf(m->getBody0());
        const PhysicsEntry* b = entryOf(m->getBody1());
        if (!a || !b || m->getNumContacts() == 0) continue;
        const PhysicsMaterial ma = a->collider->material, mb = b->collider->material;
        const bool balls = ma == PhysicsMaterial::BALL && mb == PhysicsMaterial::BALL;
        if (!balls && m->getNumContacts() > 1 && (sphereRadius(*a) > 0.0f) != (sphereRadius(*b) > 0.0f))
            keepDeepestPoint(*m);
        if (ma == PhysicsMaterial::CLOTH || mb == PhysicsMaterial::CLOTH) {
            PhysicsEntry* ball = entryOf((ma == PhysicsMaterial::CLOTH ? m->getBody1() : m->getBody0()));
            if (!ball->rigid()) continue;
            if (overOpening(ball->rigid()->getCenterOfMassPosition())) {
                // Nothing carries a ball whose centre has passed the edge of the cloth into an opening.
                m->clearManifold();
            } else if (ball->busyTick != m_tick && carryOnCloth(*ball, *m, m_substep)) {
                m_carried.push_back({ball, std::minmax(a->id, b->id)});
                m->clearManifold();
            }
            continue;
        }
        const auto rubber = [](PhysicsMaterial x) {
            return x == PhysicsMaterial::CUSHION || x == PhysicsMaterial::FACING;
        };
        const bool cushion = rubber(ma) || rubber(mb);
        if (!cushion && !balls) continue;
        ballsTouch = ballsTouch || balls;
        cushionTouch = cushionTouch || cushion;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            btManifoldPoint& cp = m->getContactPoint(p);
            if (balls && a->rigid() && b->rigid())
                setBackToFirstTouch(cp, *a->rigid(), sphereRadius(*a), *b->rigid(), sphereRadius(*b),
                                    m_substep);
            const btVector3 rel =
                velocityAt(*a, cp.getPositionWorldOnA()) - velocityAt(*b, cp.getPositionWorldOnB());
            const float along = rel.dot(cp.m_normalWorldOnB);  // negative while they close in
            if (cushion) {
                // Restitution matters only while they close in.
                if (along < 0.0f)
                    cp.m_combinedRestitution = PhysicsSettings::cushionRestitution(-along * toMetres);
            } else {
                cp.m_combinedFriction = PhysicsSettings::ballBallFriction(
                    (rel - along * cp.m_normalWorldOnB).length() * toMetres);
            }
        }
    }
    if (ballsTouch) return m_settings.solverIterations;
    return cushionTouch ? m_settings.solverIterationsAtCushion : m_settings.solverIterationsOnCloth;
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
