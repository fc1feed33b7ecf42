/*
 * Keeps a table of voices that count down the seconds of their clips, without making a sound. Both
 * ways of playing end in start, which gives each voice a new number, and advance is the one place
 * where time passes. Being in the table is what playing means, so a voice that has ended is simply
 * not found by the other calls.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace Baizora {

AudioDevice::Voice SilentAudioDevice::start(const AudioClip& clip, float volume, bool loop, bool music) {
    const Voice v = m_next++;
    m_voices[v] = {clip.seconds, clip.seconds, std::clamp(volume, 0.0f, 1.0f), loop, music, clip.name};
    return v;
}

AudioDevice::Voice SilentAudioDevice::play(const AudioClip& clip, float volume, bool loop) {
    if (busyChannels() >= m_channels) return kNoVoice;
    return start(clip, volume, loop, false);
}

AudioDevice::Voice SilentAudioDevice::playMusic(const AudioClip& clip, float volume, bool loop) {
    // The old music goes before the new starts, so there is at most one music voice, and it takes
    // no channel from play.
    std::erase_if(m_voices, [](const auto& v) { return v.second.music; });
    return start(clip, volume, loop, true);
}

void SilentAudioDevice::setVolume(Voice voice, float volume) {
    if (auto it = m_voices.find(voice); it != m_voices.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioDevice::stop(Voice voice) {
    m_voices.erase(voice);
}

bool SilentAudioDevice::isPlaying(Voice voice) const {
    return m_voices.count(voice) > 0;
}

float SilentAudioDevice::volume(Voice voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? 0.0f : it->second.volume;
}

int SilentAudioDevice::busyChannels() const {
    return static_cast<int>(
        std::count_if(m_voices.begin(), m_voices.end(), [](const auto& v) { return !v.second.music; }));
}

std::vector<SilentAudioDevice::Sounding> SilentAudioDevice::sounding() const {
    std::vector<Sounding> out;
    for (const auto& [voice, p] : m_voices) out.push_back({p.clip, p.volume, p.music});
    return out;
}

void SilentAudioDevice::advance(float realSeconds) {
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Playing& p = it->second;
        p.remaining -= realSeconds;
        // A step may span several rounds of a loop: with length 2, 0.5 left and a step of 5, -4.5
        // becomes -0.5 and then 1.5. Length 0 is kept out, as fmod would give NaN and the voice
        // would never end.
        if (p.loop && p.length > 0.0) {
            p.remaining = std::fmod(p.remaining, p.length);
            if (p.remaining <= 0.0) p.remaining += p.length;
        }
        if (p.remaining <= 0.0)
            it = m_voices.erase(it);
        else
            ++it;
    }
}

}  // namespace Baizora
