/*
 * Plays one main voice and any overlapping one-shots on the engine's audio device, holding only
 * their voice ids. play() replaces the main voice, while one-shots are remembered just so that
 * stop() can end them.
 */
#include "host/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "host/Fields.h"

namespace Baizora {

namespace {
AudioDevice& deviceOf(AudioSource& s) {
    return Engine::of(s.world()).audioDevice();
}
}  // namespace

void AudioSource::visitFields(FieldVisitor& v) {
    v.field("clip", clip);
    v.field("volume", m_volume, Bounds{0.0, 1.0});
    v.field("loop", loop);
}

void AudioSource::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice& device = deviceOf(*this);
    // One-shots already sounding keep the volume they started with.
    if (m_voice) device.setVolume(m_voice, m_volume);
}

void AudioSource::play() {
    // Returning here leaves a voice that is already playing untouched.
    if (!isActiveAndEnabled() || !clip) return;
    AudioDevice& device = deviceOf(*this);
    if (m_voice) device.stop(m_voice);
    m_voice = clip->music ? device.playMusic(*clip, m_volume, loop) : device.play(*clip, m_volume, loop);
}

void AudioSource::playOneShot(const AudioClipRef& shot, float volumeScale) {
    // A silent one-shot would only hold a channel that an audible one may need.
    const float volume = std::min(m_volume * volumeScale, 1.0f);
    // Written as a negation so that NaN is refused as well as zero and below.
    if (!isActiveAndEnabled() || !shot || !(volume > 0.0f)) return;
    AudioDevice& device = deviceOf(*this);
    // Dropping finished ids here keeps the list from growing with every shot.
    std::erase_if(m_shots, [&](std::uint64_t v) { return !device.isPlaying(v); });
    if (auto v = device.play(*shot, volume, false)) m_shots.push_back(v);
}

void AudioSource::stop() {
    AudioDevice& device = deviceOf(*this);
    if (m_voice) device.stop(m_voice);
    for (auto v : m_shots) device.stop(v);
    m_voice = 0;
    m_shots.clear();
}

bool AudioSource::isPlaying() const {
    return m_voice && Engine::of(world()).audioDevice().isPlaying(m_voice);
}

}  // namespace Baizora
