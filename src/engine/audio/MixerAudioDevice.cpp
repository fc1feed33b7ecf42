/*
 * Maps voice ids onto SDL_mixer's channels and its single music stream. open() brings up the audio
 * subsystem, the output and the Ogg decoder in that order, and the destructor takes them down.
 * Files are loaded on first play and kept by path until then. Effects and music draw ids from one
 * counter, so an id names either a channel's sound or the music, never both.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/SilentAudioDevice.h"

namespace Baizora {

namespace {

bool g_open = false;  // SDL_mixer has one output for the whole process

// Clamps before scaling to the mixer's 0..128: 0.3 gives 38.4, rounded to 38, and 1.7 gives 128.
int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string sdlReason(const char* fallback) {
    const std::string reason = SDL_GetError();
    return reason.empty() ? fallback : reason;
}

}  // namespace

std::variant<std::unique_ptr<MixerAudioDevice>, std::string> MixerAudioDevice::open(Report report) {
    if (g_open) return std::string("the audio device is already open");
    // SDL keeps its last error text until it is cleared; an old one would otherwise pass for the
    // reason of a failure below.
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return sdlReason("no audio driver");
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string reason = sdlReason("no audio output");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    // Mix_Init returns the set of decoders that are ready, so the Ogg bit is tested rather than
    // the whole value.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        std::string reason = "SDL_mixer cannot decode Ogg Vorbis (" + sdlReason("no decoder") + ")";
        // Each failure undoes the steps that succeeded before it, latest first, so open() can be
        // tried again.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    Mix_AllocateChannels(kChannels);
    g_open = true;
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(std::move(report)));
}

MixerAudioDevice::MixerAudioDevice(Report report)
    : m_report(std::move(report)), m_channelVoice(kChannels, kNoVoice) {
}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback stops before the chunks and tracks are freed, since the mixer reads from them while
    // they play.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, c] : m_chunks)
        if (c) Mix_FreeChunk(c);
    for (auto& [file, m] : m_tracks)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Cleared last, so that a new device can open only once this one is fully shut.
    g_open = false;
}

Mix_Chunk* MixerAudioDevice::chunk(const AudioClip& clip) {
    if (auto it = m_chunks.find(clip.file); it != m_chunks.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(clip.file.c_str());
    if (!c && m_report)
        m_report("audio clip \"" + clip.name + "\": cannot play " + clip.file + " (" +
                 sdlReason("unknown reason") + ")");
    // A failed load is stored as null: later plays find it above and return without touching the
    // file or reporting again.
    m_chunks.emplace(clip.file, c);
    return c;
}

Mix_Music* MixerAudioDevice::music(const AudioClip& clip) {
    if (auto it = m_tracks.find(clip.file); it != m_tracks.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(clip.file.c_str());
    if (!m && m_report)
        m_report("music \"" + clip.name + "\": cannot play " + clip.file + " (" +
                 sdlReason("unknown reason") + ")");
    m_tracks.emplace(clip.file, m);
    return m;
}

AudioDevice::Voice MixerAudioDevice::play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return kNoVoice;
    // Our own choice of channel, so its volume is set before the first sample is mixed.
    for (int ch = 0; ch < kChannels; ++ch) {
        if (Mix_Playing(ch)) continue;
        Mix_Volume(ch, mixVolume(volume));
        if (Mix_PlayChannel(ch, c, loop ? -1 : 0) != ch) return kNoVoice;
        // The id is taken only after the channel has started, and it overwrites the id of the
        // sound that last used the channel.
        const Voice v = m_next++;
        m_channelVoice[static_cast<std::size_t>(ch)] = v;
        return v;
    }
    return kNoVoice;
}

AudioDevice::Voice MixerAudioDevice::playMusic(const AudioClip& clip, float volume, bool loop) {
    Mix_Music* m = music(clip);
    if (!m) return kNoVoice;
    // A track that failed to load has already returned, so the current piece plays on in that
    // case.
    Mix_HaltMusic();
    // Reset before the start is tried; if that fails, the halted piece's id no longer counts as
    // the music voice.
    m_musicVoice = kNoVoice;
    Mix_VolumeMusic(mixVolume(volume));
    if (Mix_PlayMusic(m, loop ? -1 : 0) != 0) {
        if (m_report) m_report("music \"" + clip.name + "\": " + sdlReason("cannot start"));
        return kNoVoice;
    }
    m_musicVoice = m_next++;
    return m_musicVoice;
}

int MixerAudioDevice::channelOf(Voice voice) const {
    if (voice == kNoVoice) return -1;
    auto it = std::find(m_channelVoice.begin(), m_channelVoice.end(), voice);
    if (it == m_channelVoice.end()) return -1;
    const int ch = static_cast<int>(it - m_channelVoice.begin());
    // A channel keeps its id after its sound ends, so a match alone is not enough: the channel
    // must still be playing.
    return Mix_Playing(ch) ? ch : -1;
}

void MixerAudioDevice::setVolume(Voice voice, float volume) {
    if (voice == kNoVoice) return;
    if (voice == m_musicVoice)
        Mix_VolumeMusic(mixVolume(volume));
    else if (int ch = channelOf(voice); ch >= 0)
        Mix_Volume(ch, mixVolume(volume));
}

void MixerAudioDevice::stop(Voice voice) {
    if (voice == kNoVoice) return;
    if (voice == m_musicVoice) {
        Mix_HaltMusic();
        // Unlike a channel's id, the music id is dropped at once, so later calls with it fall
        // through to the channel search and find nothing.
        m_musicVoice = kNoVoice;
    } else if (int ch = channelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
    }
}

bool MixerAudioDevice::isPlaying(Voice voice) const {
    if (voice == kNoVoice) return false;
    if (voice == m_musicVoice) return Mix_PlayingMusic() != 0;
    return channelOf(voice) >= 0;
}

float MixerAudioDevice::volume(Voice voice) const {
    if (!isPlaying(voice)) return 0.0f;
    // A volume of -1 asks for the current setting without changing it. A voice started at 0.3
    // reads back as 38 / 128, about 0.297.
    const int v = voice == m_musicVoice ? Mix_VolumeMusic(-1) : Mix_Volume(channelOf(voice), -1);
    return static_cast<float>(v) / MIX_MAX_VOLUME;
}

// The result is never null: when the mixer cannot open, the silent device stands in, so callers
// need no separate path for a machine without sound.
std::unique_ptr<AudioDevice> makeMixerAudioDevice(const MixerAudioDevice::Report& report) {
    auto opened = MixerAudioDevice::open(report);
    if (auto* device = std::get_if<std::unique_ptr<MixerAudioDevice>>(&opened)) return std::move(*device);
    if (report) report("no sound: " + std::get<std::string>(opened) + "; the game plays on in silence");
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace Baizora
