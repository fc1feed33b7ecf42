#pragma once
// The physics world on Bullet: one Bullet object per enabled collider, moved by the fixed step,
// reporting contacts and trigger entries to the components of both objects, and answering queries.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/HullCache.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/pool/ClothModel.h"
#include "engine/pool/PocketOpening.h"
#include "host/Assert.h"
#include "host/BoxCollider.h"
#include "host/Collider.h"
#include "host/ConvexCollider.h"
#include "host/CylinderCollider.h"
#include "host/Physics.h"
#include "host/RigidBody.h"
#include "host/SphereCollider.h"
#include "host/World.h"

namespace Baizora {

class ShapingWorld;

// The Bullet side of one collider.
class PhysicsEntry {
public:
    Collider* collider = nullptr;
    RigidBody* body = nullptr;                     // set when this collider carries its object's rigid body
    std::unique_ptr<btCollisionShape> childShape;  // the plain shape when `shape` is an offset compound
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btMotionState> motion;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when `body` is set
    std::uint64_t id = 0;
    std::uint64_t syncedVersion = ~std::uint64_t{0};
    bool onCloth = false;
    glm::vec3 pendingTorque{0.0f};
    int stillSteps = 0;          // sub-steps the rolling model has held the ball still
    std::uint64_t busyTick = 0;  // the last sub-step in which it touched something besides the cloth
    // A step has moved the body since its motion state was set: Bullet would have brought that up
    // to date, and a kinematic body starts from it (see PhysicsWorld::applyBodyState).
    bool motionBehind = false;

    btRigidBody* rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    bool isTrigger() const { return collider->isTrigger; }
    // An opening is kept out of Bullet's world: it only answers whether a point lies inside it.
    bool isOpening() const { return collider->material == PhysicsMaterial::OPENING; }
};

class PhysicsWorld final : public Physics, public EngineSystem {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;

    // The Bullet world behind a component's scene.
    static PhysicsWorld& of(Component& c) {
        BAIZORA_ASSERT(dynamic_cast<PhysicsWorld*>(&c.world().physics()),
                       "physics that is not the Bullet world");
        return static_cast<PhysicsWorld&>(c.world().physics());
    }

    const PhysicsSettings& settings() const { return m_settings; }

    // Called by colliders and rigid bodies as they are enabled and disabled.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void refreshObject(GameObject& object);
    // Called by RigidBody when its kinematic, gravity or constraint state changes.
    void applyBodyState(PhysicsEntry& e);
    // A body changed by the game (velocity, impulse, teleport) takes part in the next step again.
    void wake(PhysicsEntry& e);

    // EngineSystem
    void physicsStep(float seconds) override;

    // Physics
    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 dir, float maxDistance,
                                      LayerMask mask) const override;
    std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 dir, float maxDistance,
                                         LayerMask mask) const override;
    std::vector<RaycastHit> sphereCastAll(glm::vec3 origin, float radius, glm::vec3 dir, float maxDistance,
                                          LayerMask mask) const override;
    std::vector<Ref<Collider>> overlapSphere(glm::vec3 centre, float radius, LayerMask mask) const override;
    glm::vec3 gravity() const override { return {0.0f, -m_settings.gravity, 0.0f}; }
    float squirtAngle(glm::vec2 tip) const override { return m_settings.squirtAngle(tip.x, tip.y); }

    std::size_t entryCount() const { return m_entries.size(); }
    // Steps with nothing awake are left out unless this is switched off (to compare the two), and
    // counted.
    void setSkipsIdleSteps(bool skips) { m_skipsIdleSteps = skips; }
    std::uint64_t skippedSteps() const { return m_skippedSteps; }
    // Sub-steps with nothing to solve take the short way unless this is switched off (to compare).
    void setShortensContactFreeSolves(bool shortens);
    // A sphere's place is predicted without its turn, which nothing reads, unless this is switched off.
    void setPredictsCentresOnly(bool centresOnly);
    // Convex hulls from a cache that outlives this world (the engines of one process share one).
    void shareHulls(HullCache& hulls) { m_hulls = &hulls; }

private:
    struct Event {
        Ref<GameObject> a, b;
        glm::vec3 point, normalOnB, velocityAminusB;
        bool trigger;
    };
    std::unique_ptr<PhysicsEntry> makeEntry(Collider& c, RigidBody* body);
    void insert(PhysicsEntry& e);
    // m_bodies and m_still, listed again if they are stale.
    const std::vector<PhysicsEntry*>& bodies();
    void syncIn();
    void syncOut();
    // Steps with nothing awake: whether this one is left out, and after a step taken, whether it
    // changed nothing, so that the next ones are.
    struct IdleCheck {
        bool still = false;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> touchingBefore;
    };
    bool nothingToStep() const;
    bool skipsIdleStep(IdleCheck& check);
    void noteIdleStep(const IdleCheck& check, bool begunContacts);
    // How many sub-steps this step needs so that no ball that may meet something moves too far in one.
    int substepsFor(float seconds) const;
    void scanContacts(std::vector<Event>& begun);
    void keepFrozenPairs();
    void forgetTouching(std::uint64_t id);
    void applyRollingModel(float dt);
    // Between Bullet's collision detection and its solver: the cloth lets balls drop through its
    // openings, cushion restitution follows the impact speed, ball-ball friction the sliding speed.
    // Returns the solver iterations the contacts need.
    int shapeContacts();
    // The opening of an entry as it now lies in the world (none for a shape that holds nothing), and
    // the table's openings brought up to date with it.
    static std::optional<PocketOpening> openingOf(const PhysicsEntry& e);
    void placeOpening(const PhysicsEntry& e);
    // Moves a ball that lies on the cloth and touches nothing else as the cloth would; false when it
    // is left to Bullet's contact.
    bool carryOnCloth(PhysicsEntry& ball, btPersistentManifold& m, float dt) const;
    static void dispatch(const std::vector<Event>& events);
    // The colliders (masked, no triggers) that a sphere at `centre` touches or overlaps.
    std::vector<const btCollisionObject*> touching(btSphereShape& sphere, glm::vec3 centre,
                                                   LayerMask mask) const;

    PhysicsSettings m_settings;
    ClothModel m_cloth;
    HullCache m_ownHulls;
    HullCache* m_hulls = &m_ownHulls;
    std::unique_ptr<btDefaultCollisionConfiguration> m_config;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> m_sphereBox, m_boxSphere;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btOverlapFilterCallback> m_pairFilter;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    ShapingWorld* m_shapingWorld = nullptr;  // m_world
    std::vector<std::unique_ptr<PhysicsEntry>> m_entries;
    PocketOpenings m_openings;
    // Pairs of entry ids touching after the last sub-step (sorted), and the list being built.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_touching, m_touchingNow;
    // Scratch lists of keepFrozenPairs, kept to spare an allocation every sub-step.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_kept, m_merged;
    // The entries that carry a rigid body, in the order of m_entries, and the ids of those that cannot
    // move (static or kinematic), sorted; stale once an entry is added, removed or restated.
    std::vector<PhysicsEntry*> m_bodies;
    std::vector<std::uint64_t> m_still;
    bool m_listsStale = true;
    // Whether an object with a rigid body has other colliders, which follow its transform by syncIn.
    bool m_bodyObjectsShared = false;
    // The latest transform stamp when every entry last agreed with its transform.
    std::uint64_t m_stampSynced = ~std::uint64_t{0};
    std::uint64_t m_nextId = 1;
    float m_substep = 0.0f;          // length of the sub-step being taken
    std::uint64_t m_tick = 0;        // sub-steps taken
    bool m_changedSinceStep = true;  // a collider or body was added, removed, restated or teleported
    bool m_settled = false;          // the last step had nothing awake and changed nothing
    bool m_skipsIdleSteps = true;
    std::uint64_t m_skippedSteps = 0;
    // Balls the cloth carried in this sub-step, with the key of their pair with the cloth.
    std::vector<std::pair<PhysicsEntry*, std::pair<std::uint64_t, std::uint64_t>>> m_carried;
};

}  // namespace Baizora
