#pragma once
// The computer at the table. When its turn begins it pauses, lets the game's subclass choose the
// object ball, picks the pocket with the smallest cut angle, sets the power from what lies along
// the shot's path, shows the shot on the cue, faces the ball and, a second later, fires.
#include <vector>

#include "game/players/BasePlayer.h"
#include "game/table/PocketTrigger.h"
#include "host/Physics.h"
#include "host/Routine.h"

namespace Baizora {

class AIPlayer : public BasePlayer {
public:
    float aiWaitTime = 1.0f;  // thinking pause before each choice, seconds of game time
    LayerMask layerMask = 0;  // what the path sweeps of the power choice see

    void visitFields(FieldVisitor& v) override;

    // The choice of a shot: the game's ball, then the pocket with the smallest cut angle.
    void chooseShot();
    // The power of the coming shot: from the path count, 30 after a foul, 100 for the first shot.
    void choosePower();
    // Chooses the pocket with the smallest cut angle for the target ball (ties: the earlier pocket).
    void findClosestAngleToBall();
    // The pocket reference position nearest to the ball, if nearer than d0 (which then holds it).
    glm::vec3 findClosestPocketToBall(const PoolBall& pb, float& d0) const;
    // The power choice: 60 for two objects on the path, 80 for three, 100 otherwise.
    void getNomBallsInWay();
    // One path sweep; `hits` holds the previous sweep's hits and receives this one's.
    int getNomBallsInWay(glm::vec3 startPos, glm::vec3 targetPos, float radius,
                         std::vector<RaycastHit>& hits) const;
    int getNomBallsInPath(const PoolBall& whiteBall, const PoolBall& targetBall, glm::vec3 pocketPos,
                          float radius) const;

    float power() const { return m_power; }
    const Ref<PoolBall>& targetBall() const { return m_targetBall; }
    glm::vec3 targetPos() const { return m_targetPos; }

protected:
    void awake() override;
    void update() override;

    virtual void findBallAndPocket() {}
    virtual bool canUseBall(const PoolBall&) { return true; }

    Routine fireBallIE();
    Routine findTarget();

    Ref<PoolBall> m_targetBall;
    Ref<WhiteBall> m_whiteBall;
    std::vector<Ref<PocketTrigger>> m_pockets;
    glm::vec3 m_targetPos{0.0f};
    bool m_canFire = true;

private:
    bool m_firstShot = false;
    float m_power = 0.0f;
};

}  // namespace Baizora
