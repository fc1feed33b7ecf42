/*
 * Rereads the stored volume whenever the hub reports an audio toggle and puts the matching picture
 * on the button.
 */
#include "game/screens/AudioTogglePicture.h"

#include "game/SettingKeys.h"
#include "game/hub/BaseGameManager.h"
#include "host/Fields.h"
#include "host/World.h"

namespace Baizora {

void AudioTogglePicture::visitFields(FieldVisitor& v) {
    v.field("button", button);
    v.field("soundOn", soundOn);
    v.field("soundOff", soundOff);
}

void AudioTogglePicture::onEnable() {
    subscribe<&AudioTogglePicture::onToggleAudio>(BaseGameManager::onToggleAudio);
}

void AudioTogglePicture::refresh() {
    // Only a volume of exactly zero counts as off, so 0.1 still shows soundOn.
    const bool on = world().settings().getFloat(SettingKey::kAudioVolume, 1.0f) != 0.0f;
    if (TouchButton2* b = button.get()) b->setTexture(on ? soundOn : soundOff);
}

}  // namespace Baizora
