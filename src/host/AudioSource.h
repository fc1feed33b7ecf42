#pragma once
// A sound player on a scene object: its clip at its volume, once or looping, plus one-shots that
// overlap whatever plays. A clip from content/music plays on the one music stream. Sounds stop when
// the component is disabled.
#include <cstdint>
#include <vector>

#include "host/AudioClip.h"
#include "host/Component.h"

namespace Baizora {

class AudioSource final : public Component {
public:
    AudioClipRef clip;
    bool loop = false;

    void visitFields(FieldVisitor& v) override;

    // 0 (silent) to 1 (full); a change reaches the sounds playing.
    float volume() const { return m_volume; }
    void setVolume(float volume);

    // Starts the clip from its beginning, replacing what play() started before.
    void play();
    // Plays a clip once over whatever plays, at volume × volumeScale (capped at 1; nothing at all when
    // that is 0 or less); the source's own clip by default.
    void playOneShot(float volumeScale = 1.0f) { playOneShot(clip, volumeScale); }
    void playOneShot(const AudioClipRef& shot, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void stop();
    // The clip started by play() is still sounding; one-shots do not count.
    bool isPlaying() const;

protected:
    void onDisable() override { stop(); }

private:
    float m_volume = 1.0f;
    std::uint64_t m_voice = 0;  // the device's voice of play(); 0 for none
    std::vector<std::uint64_t> m_shots;
};

}  // namespace Baizora
