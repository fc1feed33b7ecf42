#pragma once
// The audio device with no sound card: nothing is heard, but every voice plays for its clip's real
// length in the engine's real time, on a limited number of channels, so sound logic runs headless.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace Baizora {

class SilentAudioDevice final : public AudioDevice {
public:
    explicit SilentAudioDevice(int channels = 16) : m_channels(channels) {}

    Voice play(const AudioClip& clip, float volume, bool loop) override;
    Voice playMusic(const AudioClip& clip, float volume, bool loop) override;
    void setVolume(Voice voice, float volume) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    void advance(float realSeconds) override;

    // The volume a voice plays at; 0 once it has ended.
    float volume(Voice voice) const;
    int busyChannels() const;
    struct Sounding {
        std::string clip;
        float volume;
        bool music;
    };
    // What a listener would hear now, oldest first.
    std::vector<Sounding> sounding() const;

private:
    struct Playing {
        double remaining;  // seconds left of the clip
        double length;
        float volume;
        bool loop;
        bool music;
        std::string clip;
    };
    Voice start(const AudioClip& clip, float volume, bool loop, bool music);

    int m_channels;
    Voice m_next = 1;
    std::map<Voice, Playing> m_voices;
};

}  // namespace Baizora
