/*
 * Turns table events into sounds. onEnable ties each handler to an event of BaseGameManager; a
 * handler picks its clip and volume and passes them to playOnce, which looks up the audio source
 * afresh for every sound.
 */
#include "game/audio/AudioHelper.h"

#include <algorithm>

#include "game/hub/BaseGameManager.h"
#include "host/AudioSource.h"
#include "host/Fields.h"
#include "host/GameObject.h"

namespace Baizora {

void AudioHelper::visitFields(FieldVisitor& v) {
    v.field("onBallEnterPocketAC", onBallEnterPocketAC);
    v.field("onBallFiredAC", onBallFiredAC);
    v.field("onBallHitBallAC", onBallHitBallAC);
    v.field("onBallHitWallAC", onBallHitWallAC);
    v.field("onFoulAC", onFoulAC);
}

void AudioHelper::onEnable() {
    subscribe<&AudioHelper::onBallEnterPocket>(BaseGameManager::onBallEnterPocket);
    subscribe<&AudioHelper::onFireBall>(BaseGameManager::onFireBall);
    subscribe<&AudioHelper::onBallHitBall>(BaseGameManager::onBallHitBall);
    subscribe<&AudioHelper::onBallHitWall>(BaseGameManager::onBallHitWall);
    subscribe<&AudioHelper::onFoul>(BaseGameManager::onFoul);
}

float AudioHelper::contactVolume(glm::vec3 vel) {
    // The sign counts, so (3, 0, -8) gives 0.3 from the 3, not 0.8 from the faster axis.
    return 0.1f * std::max({vel.x, vel.y, vel.z});
}

void AudioHelper::playOnce(const AudioClipRef& clip, float volumeScale) {
    // Without an audio source on the object the sound is skipped silently.
    if (auto source = gameObject().getComponent<AudioSource>()) source->playOneShot(clip, volumeScale);
}

void AudioHelper::onBallEnterPocket(const std::string&, Ref<PoolBall>) {
    playOnce(onBallEnterPocketAC, 1.0f);
}

void AudioHelper::onFireBall() {
    playOnce(onBallFiredAC, 1.0f);
}

void AudioHelper::onBallHitBall(glm::vec3 vel) {
    playOnce(onBallHitBallAC, contactVolume(vel));
}

void AudioHelper::onBallHitWall(glm::vec3 vel) {
    playOnce(onBallHitWallAC, contactVolume(vel));
}

void AudioHelper::onFoul(const std::string&) {
    // Fouls play at a quarter of the volume scale used for shots and pocketed balls.
    playOnce(onFoulAC, 0.25f);
}

}  // namespace Baizora
