// The scene queries of the physics world: rays, swept spheres and sphere overlaps. None of them
// sees triggers or disabled colliders.
#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "host/GameObject.h"

namespace Baizora {

namespace {

// The needsCollision() of all three collectors goes through here, so an object that fails is
// dropped before Bullet tests its shape. Pocket openings never get this far:
// PhysicsWorld::insert() keeps them in m_openings, outside the Bullet world.
bool passes(const btCollisionObject* o, LayerMask mask) {
    const PhysicsEntry* e = entryOf(o);
    if (!e || e->isTrigger()) return false;
    // A mask of zero lets nothing through.
    return (layerBit(e->collider->gameObject().layer()) & mask) != 0;
}

// Needs an object that has an entry, since it is not checked again here; objects that went through
// passes() do. The normal must not have zero length, or normalize() divides by zero.
RaycastHit hitFrom(const btCollisionObject* o, glm::vec3 point, glm::vec3 normal, float distance) {
    PhysicsEntry* e = entryOf(o);
    return RaycastHit{e->collider->gameObject().ref(), e->collider->ref<Collider>(), point,
                      glm::normalize(normal), distance};
}

// Objects a query sphere touches or overlaps, masked, triggers left out.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    LayerMask mask;
    std::vector<const btCollisionObject*> found;
    explicit OverlapCollector(LayerMask m) : mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A positive distance is a gap between the surfaces; exactly zero counts as touching.
        if (cp.getDistance() > 0.0f) return 0;
        // Bullet reports point by point, and the probe may be on either side. The probe carries no
        // user pointer, which keeps it out, and the search keeps an object with several points
        // from being listed twice.
        for (const btCollisionObject* o : {a->getCollisionObject(), b->getCollisionObject()})
            if (o->getUserPointer() && std::find(found.begin(), found.end(), o) == found.end())
                found.push_back(o);
        return 0;
    }
};

// Every object a swept sphere meets. Keeps m_closestHitFraction at 1 so that Bullet prunes nothing.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        const btCollisionObject* object;
        float fraction;
        glm::vec3 point, normal;
    };
    LayerMask mask;
    std::vector<const btCollisionObject*> excluded;
    std::vector<Hit> hits;
    SweepCollector(LayerMask m, std::vector<const btCollisionObject*> ex)
        : mask(m), excluded(std::move(ex)) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return passes(o, mask) && std::find(excluded.begin(), excluded.end(), o) == excluded.end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Despite its name the field already holds a world normal when the flag is set; otherwise
        // the hit object's rotation turns it into one.
        glm::vec3 n = gl(r.m_hitNormalLocal);
        if (!normalInWorldSpace)
            n = gl(r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        hits.push_back({r.m_hitCollisionObject, r.m_hitFraction, gl(r.m_hitPointLocal), n});
        return m_closestHitFraction;
    }
};

// The base class keeps just the nearest hit, so the filter must act before a hit is recorded: a
// trigger in front would otherwise hide the wall behind it.
struct RayCollector final : btCollisionWorld::ClosestRayResultCallback {
    LayerMask mask;
    RayCollector(const btVector3& from, const btVector3& to, LayerMask m)
        : ClosestRayResultCallback(from, to), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
    }
};

// Also gives a ray or sweep of infinite length a finite end point.
constexpr float kMaxQueryDistance = 1000.0f;

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 dir, float maxDistance,
                                                LayerMask mask) const {
    // A direction this short cannot be normalized reliably, and a zero one would give NaN.
    if (glm::length(dir) < 1e-9f) return std::nullopt;
    maxDistance = std::min(maxDistance, kMaxQueryDistance);
    const glm::vec3 to = origin + glm::normalize(dir) * maxDistance;
    RayCollector cb(bt(origin), bt(to), mask);
    // Tests against the poses Bullet holds: a transform the game changed since the last syncIn()
    // is still seen at its old place.
    m_world->rayTest(bt(origin), bt(to), cb);
    if (!cb.hasHit()) return std::nullopt;
    // The fraction is of the shortened ray: asked for 5000, a hit at 0.25 lies at 250, not 1250.
    return hitFrom(cb.m_collisionObject, gl(cb.m_hitPointWorld), gl(cb.m_hitNormalWorld),
                   cb.m_closestHitFraction * maxDistance);
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(glm::vec3 origin, float radius, glm::vec3 dir,
                                                    float maxDistance, LayerMask mask) const {
    if (glm::length(dir) < 1e-9f || radius <= 0.0f) return {};
    maxDistance = std::min(maxDistance, kMaxQueryDistance);
    btSphereShape sphere(radius);
    // What the sphere already overlaps at its start is no hit (the moving ball itself, above all).
    SweepCollector cb(mask, touching(sphere, origin, mask));
    const glm::vec3 to = origin + glm::normalize(dir) * maxDistance;
    m_world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), bt(origin)),
                             btTransform(btQuaternion::getIdentity(), bt(to)), cb, 0.0f);
    // Bullet reports hits in no order of distance; those at equal fractions stay in the order
    // reported.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](auto& x, auto& y) { return x.fraction < y.fraction; });
    std::vector<RaycastHit> out;
    for (auto& h : cb.hits) {
        // Relies on the sort, so that the hit kept for a collider is its nearest. Over a length of
        // 10, hits A 0.5, B 0.2, A 0.3 become B at 2 and A at 3; the second A is dropped.
        if (std::any_of(out.begin(), out.end(),
                        [&](const RaycastHit& r) { return r.collider == entryOf(h.object)->collider; }))
            continue;
        // The distance is how far the sphere's centre has travelled, not how far the contact point
        // is from the origin.
        out.push_back(hitFrom(h.object, h.point, h.normal, h.fraction * maxDistance));
    }
    return out;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(glm::vec3 origin, float radius, glm::vec3 dir,
                                                   float maxDistance, LayerMask mask) const {
    // The list is sorted, so its front is the nearest hit. A collider the sphere overlaps at the
    // start is passed over here too.
    auto all = sphereCastAll(origin, radius, dir, maxDistance, mask);
    if (all.empty()) return std::nullopt;
    return all.front();
}

std::vector<const btCollisionObject*> PhysicsWorld::touching(btSphereShape& sphere, glm::vec3 centre,
                                                             LayerMask mask) const {
    // The probe is never added to the world and only borrows the sphere, which stays the caller's.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(centre)));
    OverlapCollector cb(mask);
    m_world->contactTest(&probe, cb);
    std::erase(cb.found, &probe);
    return cb.found;
}

std::vector<Ref<Collider>> PhysicsWorld::overlapSphere(glm::vec3 centre, float radius, LayerMask mask) const {
    btSphereShape sphere(radius);
    std::vector<Ref<Collider>> out;
    // Results come in the order Bullet reports them, not by distance. Each object has passed
    // passes(), so its entry exists.
    for (const btCollisionObject* o : touching(sphere, centre, mask))
        out.push_back(entryOf(o)->collider->ref<Collider>());
    return out;
}

}  // namespace Baizora
