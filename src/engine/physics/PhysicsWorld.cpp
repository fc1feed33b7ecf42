#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/core/ComponentHooks.h"
#include "engine/core/TransformAccess.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderAccess.h"
#include "engine/physics/RigidBodyAccess.h"
#include "engine/physics/ShapingWorld.h"
#include "engine/physics/UnmovedBounds.h"
#include "engine/pool/BallContact.h"
#include "engine/pool/CushionContact.h"
#include "engine/pool/TableContact.h"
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

float sphereRadius(const PhysicsEntry& e) {
    return e.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE
               ? static_cast<const btSphereShape*>(e.shape.get())->getRadius()
               : 0.0f;
}

btVector3 velocityAt(const PhysicsEntry& e, const btVector3& point) {
    const btRigidBody* rb = e.rigid();
    return rb ? rb->getVelocityInLocalPoint(point - rb->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : m_settings(settings), m_cloth(settings.cloth) {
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
    m_shapingWorld = world.get();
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
        placeOpening(e);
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
    m_listsStale = true;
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
        m_openings.remove(e->id);
    else
        m_world->removeCollisionObject(e->object.get());
    ColliderAccess::entry(c) = nullptr;
    std::erase_if(m_entries, [e](const std::unique_ptr<PhysicsEntry>& p) { return p.get() == e; });
    m_changedSinceStep = true;
    m_listsStale = true;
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
    // What the motion state would hold had it followed every step: a kinematic body starts from it.
    if (body.isKinematic() && !rb->isKinematicObject() && e.motionBehind) {
        m_world->synchronizeSingleMotionState(rb);
        e.motionBehind = false;
    }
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
    m_listsStale = true;
}

const std::vector<PhysicsEntry*>& PhysicsWorld::bodies() {
    if (m_listsStale) {
        m_bodies.clear();
        m_still.clear();
        for (auto& e : m_entries) {
            if (e->rigid()) m_bodies.push_back(e.get());
            if (e->object->isStaticOrKinematicObject()) m_still.push_back(e->id);
        }
        std::sort(m_still.begin(), m_still.end());
        m_bodyObjectsShared = false;
        for (const PhysicsEntry* b : m_bodies)
            for (auto& e : m_entries)
                if (e.get() != b && &e->collider->gameObject() == &b->collider->gameObject())
                    m_bodyObjectsShared = true;
        m_listsStale = false;
    }
    return m_bodies;
}

void PhysicsWorld::setShortensContactFreeSolves(bool shortens) {
    m_shapingWorld->shortensContactFree = shortens;
}

void PhysicsWorld::setPredictsCentresOnly(bool centresOnly) {
    m_shapingWorld->predictsCentresOnly = centresOnly;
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
    // With no transform changed since the last sync there is nothing to look for.
    if (TransformAccess::latestStamp() == m_stampSynced) return;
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
            e->motionBehind = false;
            rb->setInterpolationWorldTransform(pose);
            wake(*e);
        }
        if (e->isOpening())
            placeOpening(*e);
        else
            m_world->updateSingleAabb(e->object.get());
    }
    m_stampSynced = TransformAccess::latestStamp();
}

void PhysicsWorld::syncOut() {
    // Whether the transforms written here are the bodies' alone, so that the next syncIn has nothing
    // to follow unless something else changes.
    bool onlyBodies = !m_bodyObjectsShared;
    for (PhysicsEntry* e : bodies()) {
        btRigidBody* rb = e->rigid();
        if (e->body->isKinematic() || !rb->isActive()) continue;
        const btTransform& pose = rb->getWorldTransform();
        Transform& t = e->collider->transform();
        t.setPositionAndRotation(gl(pose.getOrigin()), gl(pose.getRotation()));
        e->syncedVersion = t.version();
        onlyBodies = onlyBodies && t.children().empty();
    }
    if (onlyBodies) m_stampSynced = TransformAccess::latestStamp();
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
    for (const PhysicsEntry* e : m_bodies)
        if (const btRigidBody* rb = e->rigid(); rb->isActive())
            fastest = std::max(fastest, rb->getLinearVelocity().length());
    // Sub-steps are needed only where a fast ball can meet something within this step; out on the
    // open cloth one step moves it as exactly. Both it and whatever comes toward it may travel.
    const float reach = 2.0f * fastest * seconds;
    float needed = 0.0f;
    for (const PhysicsEntry* e : m_bodies) {
        const btRigidBody* rb = e->rigid();
        if (!rb->isActive()) continue;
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
    for (const PhysicsEntry* e : m_bodies)
        if (e->rigid()->isActive() && !e->body->isKinematic()) return false;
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
        refreshUnmovedBounds(*m_world, *m_broadphase);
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
    bodies();
    IdleCheck idle;
    if (skipsIdleStep(idle)) return;
    const int n = substepsFor(seconds);
    std::vector<Event> begun;
    for (int i = 0; i < n; ++i) {
        for (PhysicsEntry* e : m_bodies)
            if (e->pendingTorque != glm::vec3(0.0f)) e->rigid()->applyTorque(bt(e->pendingTorque));
        m_substep = seconds / static_cast<float>(n);
        m_world->stepSimulation(m_substep, 0);
        for (PhysicsEntry* e : m_bodies)
            if (e->rigid()->isActive() && !e->rigid()->isKinematicObject()) e->motionBehind = true;
        scanContacts(begun);
        applyRollingModel(seconds / static_cast<float>(n));
    }
    for (PhysicsEntry* e : m_bodies) e->pendingTorque = glm::vec3(0.0f);
    syncOut();
    noteIdleStep(idle, !begun.empty());
    dispatch(begun);
}

void PhysicsWorld::scanContacts(std::vector<Event>& begun) {
    m_touchingNow.clear();
    for (PhysicsEntry* e : m_bodies) e->onCloth = false;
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
        if (m_cloth.holds(nearest)) {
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
    bodies();
    const auto isStill = [&](std::uint64_t id) {
        return std::binary_search(m_still.begin(), m_still.end(), id);
    };
    // Both lists are sorted: one walk finds the still pairs of the last sub-step missing from this one.
    m_kept.clear();
    auto now = m_touchingNow.begin();
    for (const auto& key : m_touching) {
        while (now != m_touchingNow.end() && *now < key) ++now;
        if ((now == m_touchingNow.end() || key < *now) && isStill(key.first) && isStill(key.second))
            m_kept.push_back(key);
    }
    if (m_kept.empty()) return;
    m_merged.clear();
    std::merge(m_touchingNow.begin(), m_touchingNow.end(), m_kept.begin(), m_kept.end(),
               std::back_inserter(m_merged));
    std::swap(m_touchingNow, m_merged);
}

// A body the game moved elsewhere (a ball placed by hand, the cue ball back on its spot) has left
// whatever it touched.
void PhysicsWorld::forgetTouching(std::uint64_t id) {
    std::erase_if(m_touching, [id](const auto& key) { return key.first == id || key.second == id; });
}

void PhysicsWorld::applyRollingModel(float dt) {
    const float g = m_settings.gravity;
    for (PhysicsEntry* e : m_bodies) {
        btRigidBody* rb = e->rigid();
        if (!e->onCloth || !e->body->coneFriction() || e->body->isKinematic() || !rb->isActive() ||
            sphereRadius(*e) <= 0.0f)
            continue;
        BallMotion motion{gl(rb->getLinearVelocity()), gl(rb->getAngularVelocity())};
        const bool sleeps = m_cloth.roll(motion, sphereRadius(*e), dt, g, e->stillSteps);
        rb->setLinearVelocity(bt(motion.velocity));
        rb->setAngularVelocity(bt(motion.spin));
        if (sleeps) rb->forceActivationState(ISLAND_SLEEPING);
    }
}

std::optional<PocketOpening> PhysicsWorld::openingOf(const PhysicsEntry& e) {
    PocketOpening o;
    btVector3 lo, hi;
    e.shape->getAabb(e.object->getWorldTransform(), lo, hi);
    o.boundsMin = gl(lo);
    o.boundsMax = gl(hi);
    btTransform pose = e.object->getWorldTransform();
    const btCollisionShape* s = e.shape.get();
    if (s->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(s);
        pose = pose * compound->getChildTransform(0);
        s = compound->getChildShape(0);
    }
    o.centre = gl(pose.getOrigin());
    for (int c = 0; c < 3; ++c) o.axes[c] = gl(pose.getBasis().getColumn(c));
    switch (s->getShapeType()) {
        case CYLINDER_SHAPE_PROXYTYPE:
            o.shape = PocketOpening::Shape::CYLINDER;
            o.halfSize = gl(static_cast<const btCylinderShape*>(s)->getHalfExtentsWithMargin());
            break;
        case BOX_SHAPE_PROXYTYPE:
            o.shape = PocketOpening::Shape::BOX;
            o.halfSize = gl(static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin());
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            o.shape = PocketOpening::Shape::SPHERE;
            o.halfSize = glm::vec3(static_cast<const btSphereShape*>(s)->getRadius());
            break;
        default:
            // A hull holds nothing: openings are the plain solids.
            return std::nullopt;
    }
    return o;
}

void PhysicsWorld::placeOpening(const PhysicsEntry& e) {
    if (const std::optional<PocketOpening> o = openingOf(e))
        m_openings.set(e.id, *o);
    else
        m_openings.remove(e.id);
}

// A ball that touches nothing but the cloth is carried by it here rather than by Bullet's solver.
bool PhysicsWorld::carryOnCloth(PhysicsEntry& ball, btPersistentManifold& m, float dt) const {
    const float r = sphereRadius(ball);
    btRigidBody* rb = ball.rigid();
    if (r <= 0.0f || !ball.body->coneFriction() || m.getNumContacts() != 1) return false;
    const btManifoldPoint& cp = m.getContactPoint(0);
    const btVector3 n = m.getBody0() == rb ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;  // cloth to ball
    // Bullet's solver adds this sub-step's gravity and torques itself: work on the velocities with
    // them, and hand back the velocities without them.
    const btVector3 dv = rb->getTotalForce() * rb->getInvMass() * dt;
    const btVector3 dw = rb->getInvInertiaTensorWorld() * rb->getTotalTorque() * dt;
    const std::optional<BallMotion> carried =
        m_cloth.carry({gl(rb->getLinearVelocity() + dv), gl(rb->getAngularVelocity() + dw)}, gl(n),
                      cp.getDistance(), cp.m_combinedFriction, r);
    if (!carried) return false;
    rb->setLinearVelocity(bt(carried->velocity) - dv);
    rb->setAngularVelocity(bt(carried->spin) - dw);
    return true;
}

// Bullet keeps the points of earlier steps in the manifold while they stay near.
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
    const auto kindOf = [](const PhysicsEntry& a, const PhysicsEntry& b) {
        return tableContact(a.collider->material, b.collider->material);
    };
    // Which bodies touch (or are about to touch) something other than the cloth in this sub-step.
    ++m_tick;
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        PhysicsEntry* a = entryOf(m->getBody0());
        PhysicsEntry* b = entryOf(m->getBody1());
        if (!a || !b || m->getNumContacts() == 0 || kindOf(*a, *b) == TableContact::CLOTH) continue;
        a->busyTick = b->busyTick = m_tick;
    }
    m_carried.clear();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        const PhysicsEntry* a = entryOf(m->getBody0());
        const PhysicsEntry* b = entryOf(m->getBody1());
        if (!a || !b || m->getNumContacts() == 0) continue;
        const TableContact kind = kindOf(*a, *b);
        if (m->getNumContacts() > 1 &&
            meetsAtOnePoint(kind, sphereRadius(*a) > 0.0f, sphereRadius(*b) > 0.0f))
            keepDeepestPoint(*m);
        if (kind == TableContact::CLOTH) {
            const bool clothFirst = a->collider->material == PhysicsMaterial::CLOTH;
            PhysicsEntry* ball = entryOf(clothFirst ? m->getBody1() : m->getBody0());
            if (!ball->rigid()) continue;
            if (m_openings.covers(gl(ball->rigid()->getCenterOfMassPosition()))) {
                // Nothing carries a ball whose centre has passed the edge of the cloth into an opening.
                m->clearManifold();
            } else if (ball->busyTick != m_tick && carryOnCloth(*ball, *m, m_substep)) {
                m_carried.push_back({ball, std::minmax(a->id, b->id)});
                m->clearManifold();
            }
            continue;
        }
        if (kind == TableContact::OTHER) continue;
        const bool balls = kind == TableContact::BALLS;
        ballsTouch = ballsTouch || balls;
        cushionTouch = cushionTouch || !balls;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            btManifoldPoint& cp = m->getContactPoint(p);
            if (balls && a->rigid() && b->rigid()) {
                const auto path = [](const PhysicsEntry& e) {
                    return BallPath{gl(e.rigid()->getCenterOfMassPosition()),
                                    gl(e.rigid()->getLinearVelocity()), sphereRadius(e)};
                };
                if (const auto touch = firstTouch(path(*a), path(*b), cp.getDistance(), m_substep)) {
                    cp.m_normalWorldOnB = bt(touch->normalOnB);
                    cp.m_positionWorldOnA = bt(touch->pointOnA);
                    cp.m_positionWorldOnB = bt(touch->pointOnB);
                }
            }
            const glm::vec3 rel =
                gl(velocityAt(*a, cp.getPositionWorldOnA()) - velocityAt(*b, cp.getPositionWorldOnB()));
            if (balls) {
                cp.m_combinedFriction = ballBallFrictionAt(rel, gl(cp.m_normalWorldOnB), toMetres);
            } else if (const auto e = cushionRestitutionAt(rel, gl(cp.m_normalWorldOnB), toMetres)) {
                cp.m_combinedRestitution = *e;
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
