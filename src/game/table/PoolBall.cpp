#include "game/table/PoolBall.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "game/hub/BaseGameManager.h"
#include "game/table/TableBounds.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void PoolBall::visitFields(FieldVisitor& v) {
    v.field("ballType", ballType, 4);
    v.field("ballTorque", ballTorque);
    v.field("minSpeed", minSpeed, Bounds::atLeast(0.0));
    v.field("slowTime", slowTime, Bounds::atLeast(0.0));
    v.field("ballIndex", ballIndex);
}

void PoolBall::awake() {
    m_rigidbody = gameObject().getComponent<RigidBody>();
}

void PoolBall::onEnable() {
    subscribe<&PoolBall::onBallStop>(BaseGameManager::onBallStop);
    subscribe<&PoolBall::onFireBall>(BaseGameManager::onFireBall);
}

void PoolBall::start() {
    m_initalPos = transform().position();
    if (const TableBounds* table = world().findFirst<TableBounds>().get()) m_floorY = table->floorY;
    if (RigidBody* rb = m_rigidbody.get()) rb->setConeFriction(true);
    const std::string& name = gameObject().name();
    if (name.size() >= 5 && ballType != WHITE) {
        // The whole suffix must be a decimal number; otherwise the index stays as it was.
        int n = 0;
        const char* first = name.data() + 4;
        const char* last = name.data() + name.size();
        auto [end, ec] = std::from_chars(first, last, n);
        if (ec == std::errc() && end == last) ballIndex = n;
    }
}

void PoolBall::fixedUpdate() {
    // Most steps move no ball (the others are at rest, or nothing is awake): its speed is then 0,
    // to the bit what the sum below would give.
    if (transform().version() == m_stepVersion) {
        Speed = 0.0f;
        return;
    }
    m_stepVersion = transform().version();
    const glm::vec3 p = transform().position();
    Speed = glm::length(p - lastPosition) / world().time().fixedDeltaTime() * 3.6f;
    lastPosition = p;
    // A ball that jumps the rail falls past the floor, which has no collider, and would never come to
    // rest: it leaves play as a pocketed ball does (the cue ball back on its spot, with the scratch
    // foul), so that the shot ends.
    if (p.y < m_floorY && !gameObject().destroyRequested()) {
        BaseGameManager::ballEnterPocket(kOffTable, ref<PoolBall>());
        enterPocket();
    }
}

void PoolBall::update() {
    if (m_state != ROLL || !(Speed < minSpeed)) return;
    m_slowTime += world().time().deltaTime();
    if (m_slowTime > slowTime) {
        m_state = DONE;
        reportIfOffTable();
    }
}

void PoolBall::reportIfOffTable() const {
    const TableBounds* table = world().findFirst<TableBounds>().get();
    const glm::vec3 p = transform().position();
    if (!table || table->holdsBallAt(p)) return;
    char where[96];
    std::snprintf(where, sizeof where, " at rest off the table at (%.3f, %.3f, %.3f)", p.x, p.y, p.z);
    world().log().debug(gameObject().name() + where);
}

void PoolBall::onFireBall() {
    if (RigidBody* rb = m_rigidbody.get()) rb->setKinematic(false);
    m_state = ROLL;
}

void PoolBall::onBallStop() {
    if (RigidBody* rb = m_rigidbody.get()) {
        rb->setAngularVelocity(glm::vec3(0.0f));
        rb->setVelocity(glm::vec3(0.0f));
        rb->setKinematic(true);
    }
}

void PoolBall::onCollisionEnter(const Collision& hit) {
    const GameObject* other = hit.other.get();
    if (!other) return;
    const glm::vec3 vel = m_rigidbody ? m_rigidbody->velocity() : glm::vec3(0.0f);
    if (other->name().find("Wall") != std::string::npos) {
        BaseGameManager::ballHitWall(vel);
        hitWall = true;
    }
    if (other->name().find("Ball") != std::string::npos) BaseGameManager::ballHitBall(vel);
}

void PoolBall::enterPocket() {
    RigidBody* rb = m_rigidbody.get();
    if (!rb) return;
    pocketed = true;
    rb->setVelocity(glm::vec3(0.0f));
    m_state = DONE;
    if (ballType == WHITE)
        transform().setPosition(m_initalPos);
    else
        world().destroy(gameObject());
}

int PoolBall::lowestIndexOnTable(const World& world, const PoolBall* except) {
    int lowest = 1000;
    for (auto& b : world.findAll<PoolBall>())
        if (b && b.get() != except && b->ballIndex < lowest) lowest = b->ballIndex;
    return lowest;
}

void PoolBall::pointAtTarget(glm::vec3 target) {
    RigidBody* rb = m_rigidbody.get();
    if (!rb) return;
    const float s = glm::length(rb->velocity());
    const glm::vec3 diff = target - transform().position();
    const glm::vec3 d = glm::length(diff) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(diff);
    rb->setVelocity(d * s);
}

}  // namespace Baizora
