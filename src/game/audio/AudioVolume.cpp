/*
 * Scales the audio source's volume by the stored sound setting, at creation and on each toggle
 * event.
 */
#include "game/audio/AudioVolume.h"

#include <cstdio>

#include "game/SettingKeys.h"
#include "game/hub/BaseGameManager.h"
#include "host/AudioSource.h"
#include "host/GameObject.h"
#include "host/Log.h"
#include "host/Settings.h"
#include "host/World.h"

namespace Baizora {

void AudioVolume::awake() {
    // Read before the first scaling. Every later update multiplies this level, not the current
    // volume, so a source at 0.6 goes to 0 and returns to 0.6.
    if (auto source = gameObject().getComponent<AudioSource>()) m_initalVol = source->volume();
    onSetAudioVolume();
}

void AudioVolume::onEnable() {
    subscribe<&AudioVolume::onSetAudioVolume>(BaseGameManager::onToggleAudio);
}

void AudioVolume::onSetAudioVolume() {
    auto source = gameObject().getComponent<AudioSource>();
    if (!source) return;
    source->setVolume(world().settings().getFloat(SettingKey::kAudioVolume, 1.0f) * m_initalVol);
    char line[48];
    std::snprintf(line, sizeof line, "onSetAudioVolume%g", source->volume());
    world().log().debug(line);
}

}  // namespace Baizora
