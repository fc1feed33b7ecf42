#pragma once
// The sound output behind AudioSource: SDL_mixer in a window; headless, a silent device that keeps
// time. A voice is one playing sound; its id is never reused, so a stale id reads as finished.
#include <cstdint>

#include "host/AudioClip.h"

namespace Baizora {

class AudioDevice {
public:
    using Voice = std::uint64_t;
    static constexpr Voice kNoVoice = 0;

    virtual ~AudioDevice() = default;
    // Starts a sound effect on a free channel at `volume` (0..1); kNoVoice when every channel is busy.
    virtual Voice play(const AudioClip& clip, float volume, bool loop) = 0;
    // Starts a piece on the one music stream, replacing the piece that plays.
    virtual Voice playMusic(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void stop(Voice voice) = 0;
    // True until the voice is stopped or its clip has played to the end (never, when it loops).
    virtual bool isPlaying(Voice voice) const = 0;
    // Unscaled seconds passing, once a frame: a paused game's sounds play on.
    virtual void advance(float realSeconds) = 0;
};

}  // namespace Baizora
