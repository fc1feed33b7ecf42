#pragma once
// The table's sound effects: plays a clip once through this object's audio source on a shot, a ball
// against a ball or a cushion (louder the faster the ball moves), a pocketed ball and a foul.
#include <string>

#include <glm/glm.hpp>

#include "host/AudioClip.h"
#include "host/Component.h"
#include "host/Ref.h"

namespace Baizora {

class PoolBall;

class AudioHelper final : public Component {
public:
    AudioClipRef onBallEnterPocketAC;
    AudioClipRef onBallFiredAC;
    AudioClipRef onBallHitBallAC;
    AudioClipRef onBallHitWallAC;
    AudioClipRef onFoulAC;

    void visitFields(FieldVisitor& v) override;

    void onBallEnterPocket(const std::string& pocketID, Ref<PoolBall> ball);
    void onFireBall();
    void onBallHitBall(glm::vec3 vel);
    void onBallHitWall(glm::vec3 vel);
    void onFoul(const std::string& foul);

    // 0.1 × the largest velocity component, each taken with its sign: a ball moving mostly
    // downwards or away along -x and -z is quiet whatever its speed. Not capped at 1.
    static float contactVolume(glm::vec3 vel);

protected:
    void onEnable() override;

private:
    void playOnce(const AudioClipRef& clip, float volumeScale);
};

}  // namespace Baizora
