#pragma once
// A ball on the table: its group and number, speed measurement and rest detection, contact reports
// through the hub, the freeze when every ball has stopped, and leaving play through a pocket.
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "host/Component.h"
#include "host/RigidBody.h"

namespace Baizora {

class World;

class PoolBall : public Component {
public:
    enum BallType : std::int32_t { STRIPE = 0, SOLID = 1, BLACK = 2, WHITE = 3 };
    enum State : std::int32_t { IDLE = 0, ROLL = 1, DONE = 2 };

    BallType ballType = STRIPE;
    glm::vec3 ballTorque{0.0f};  // added when the ball is fired
    // Speed (units/s x 3.6) below which a rolling ball counts as slow; the match overwrites it.
    float minSpeed = 100.0f;
    float slowTime = 1.0f;  // seconds of slowness after which the ball is done
    bool hitWall = false;   // touched a cushion; cleared by the eight-ball foul check
    bool pocketed = false;  // dropped into a pocket; never cleared
    int ballIndex = -1;     // the number read from the name ("Ball7" is 7); -1 for a cue ball

    // Motion state within a shot, read by the match flow.
    State m_state = IDLE;

    void visitFields(FieldVisitor& v) override;

    // A pocket swallowed the ball: an object ball leaves the table, a cue ball goes back to its spot.
    void enterPocket();
    // The pocket name a ball driven off the table is reported with.
    static constexpr const char* kOffTable = "offTable";
    // Turns the current velocity toward a world point, keeping the speed.
    void pointAtTarget(glm::vec3 target);
    bool isDoneRolling() const { return m_state == DONE; }
    void onFireBall();
    virtual void onBallStop();

    // The lowest ballIndex among the active balls of the scene other than `except`; 1000 with none.
    static int lowestIndexOnTable(const World& world, const PoolBall* except);

    float measuredSpeed() const { return Speed; }
    const Ref<RigidBody>& rigidbody() const { return m_rigidbody; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& hit) override;
    void onEnable() override;
    // Logs the ball's name and position when it came to rest anywhere but on the cloth.
    void reportIfOffTable() const;

    Ref<RigidBody> m_rigidbody;
    glm::vec3 m_initalPos{0.0f};
    float m_slowTime = 0.0f;
    glm::vec3 lastPosition{0.0f};
    std::uint64_t m_stepVersion = ~std::uint64_t{0};  // the transform's version at lastPosition
    float Speed = 1200.0f;
    float m_floorY = -std::numeric_limits<float>::infinity();  // the table's floor, once started
};

}  // namespace Baizora
