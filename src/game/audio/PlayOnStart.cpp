/*
 * Plays the object's audio source at start, or does nothing without one.
 */
#include "game/audio/PlayOnStart.h"

#include "host/AudioSource.h"
#include "host/GameObject.h"

namespace Baizora {

void PlayOnStart::start() {
    if (auto source = gameObject().getComponent<AudioSource>()) source->play();
}

}  // namespace Baizora
