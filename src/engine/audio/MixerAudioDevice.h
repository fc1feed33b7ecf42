#pragma once
// The sound card through SDL_mixer: sound effects on a fixed set of mixing channels, so one-shots
// overlap, and one streamed music track. Clips are decoded on first play and kept for the session.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace Baizora {

class MixerAudioDevice final : public AudioDevice {
public:
    using Report = std::function<void(const std::string&)>;
    // Enough for a break: every ball's contacts at once, with the music on its own stream.
    static constexpr int kChannels = 32;

    // The default output device, or SDL's reason why there is none. Only one can be open at a time.
    // `report` hears of clips that cannot be decoded, once per clip.
    static std::variant<std::unique_ptr<MixerAudioDevice>, std::string> open(Report report);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    Voice play(const AudioClip& clip, float volume, bool loop) override;
    Voice playMusic(const AudioClip& clip, float volume, bool loop) override;
    void setVolume(Voice voice, float volume) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    // The mixer keeps its own time on the audio thread.
    void advance(float) override {}

    // The volume the mixer plays a voice at (0..1, in the mixer's 129 steps); 0 once it has ended.
    float volume(Voice voice) const;

private:
    explicit MixerAudioDevice(Report report);
    Mix_Chunk* chunk(const AudioClip& clip);
    _Mix_Music* music(const AudioClip& clip);
    // The channel playing the voice, or -1.
    int channelOf(Voice voice) const;

    Report m_report;
    Voice m_next = 1;
    std::vector<Voice> m_channelVoice;  // the voice each channel last started
    Voice m_musicVoice = kNoVoice;
    // By file; null for a file that failed to decode, so it is reported once.
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::map<std::string, _Mix_Music*> m_tracks;
};

// The sound card for a window's backends; with none, one line to `report` and the silent device.
std::unique_ptr<AudioDevice> makeMixerAudioDevice(const MixerAudioDevice::Report& report);

}  // namespace Baizora
