// The SDL_mixer device on SDL's disk driver (set by CTest) writing to /dev/null with no delay: the
// real mixer code runs on its audio thread, channels fill and free, and sounds end after their
// length, counted in audio mixed rather than in time waited.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "host/AudioSource.h"
#include "support/TempDir.h"

namespace Baizora::test {
namespace {

constexpr float kVolumeStep = 1.0f / 128.0f;  // SDL_mixer's volumes are 0..128
// Mixed audio past a clip's length after which it should have ended: a few of the mixer's buffers.
constexpr double kEndSlackSeconds = 0.25;

// 0.5 s of 440 Hz (see tests/fixtures/sounds).
AudioClip tone(bool music = false) {
    return {"Tone", BAIZORA_FIXTURES "/sounds/Tone.ogg", 0.5f, music};
}

// The disk driver's file and pace, unless given; CTest passes only the first of a list of variables
// to discovered tests.
void mixIntoNothingAtFullSpeed() {
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    setenv("SDL_DISKAUDIODELAY", "0", 0);
}

std::unique_ptr<MixerAudioDevice> openDevice(std::vector<std::string>* reports = nullptr) {
    mixIntoNothingAtFullSpeed();
    auto opened = MixerAudioDevice::open([reports](const std::string& line) {
        if (reports) reports->push_back(line);
    });
    if (auto* why = std::get_if<std::string>(&opened)) ADD_FAILURE() << "no device: " << *why;
    auto* device = std::get_if<std::unique_ptr<MixerAudioDevice>>(&opened);
    return device ? std::move(*device) : nullptr;
}

// Holds the audio thread between two mixes, so nothing ends while a test looks at what it started.
class MixerHeld {
public:
    MixerHeld() {
        // SDL numbers opened output devices from 2; SDL_mixer opens one.
        for (SDL_AudioDeviceID id = 2; id < 16; ++id)
            if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
                SDL_LockAudioDevice(id);
                m_device = id;
                break;
            }
        EXPECT_NE(m_device, 0u) << "no open audio device to hold";
    }
    ~MixerHeld() {
        if (m_device) SDL_UnlockAudioDevice(m_device);
    }
    MixerHeld(const MixerHeld&) = delete;
    MixerHeld& operator=(const MixerHeld&) = delete;

private:
    SDL_AudioDeviceID m_device = 0;
};

// Seconds of audio the mixer has put out since it was created, counted on the audio thread.
class MixedAudio {
public:
    MixedAudio() {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
            ADD_FAILURE() << "the mixer is not open";
            return;
        }
        m_bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        Mix_SetPostMix(&MixedAudio::count, this);
    }
    ~MixedAudio() { Mix_SetPostMix(nullptr, nullptr); }
    MixedAudio(const MixedAudio&) = delete;
    MixedAudio& operator=(const MixedAudio&) = delete;

    double seconds() const {
        return m_bytesPerSecond ? static_cast<double>(m_bytes) / m_bytesPerSecond : 0.0;
    }

    // Waits until `ended` holds or `seconds` more of audio have been mixed; whether it held.
    template <class Ended>
    bool within(double seconds, Ended ended) const {
        const double until = this->seconds() + seconds;
        while (!ended()) {
            if (this->seconds() > until) return false;
            std::this_thread::yield();
        }
        return true;
    }

private:
    static void count(void* self, Uint8*, int bytes) { static_cast<MixedAudio*>(self)->m_bytes += bytes; }

    std::atomic<long long> m_bytes{0};
    int m_bytesPerSecond = 0;
};

bool endsWithin(const MixedAudio& mixed, const AudioDevice& device, AudioDevice::Voice voice,
                double seconds) {
    return mixed.within(seconds, [&] { return !device.isPlaying(voice); });
}

TEST(MixerAudioDevice, PlaysAClipAtItsVolumeUntilItEnds) {
    auto device = openDevice();
    ASSERT_TRUE(device);
    const MixedAudio mixed;
    AudioDevice::Voice v = AudioDevice::kNoVoice;
    {
        const MixerHeld held;
        v = device->play(tone(), 0.5f, false);
        ASSERT_NE(v, AudioDevice::kNoVoice);
        EXPECT_TRUE(device->isPlaying(v));
        EXPECT_NEAR(device->volume(v), 0.5f, kVolumeStep);
        device->setVolume(v, 0.25f);
        EXPECT_NEAR(device->volume(v), 0.25f, kVolumeStep);
    }
    EXPECT_TRUE(endsWithin(mixed, *device, v, tone().seconds + kEndSlackSeconds))
        << mixed.seconds() << " s mixed";
    EXPECT_FLOAT_EQ(device->volume(v), 0.0f);
}

TEST(MixerAudioDevice, OneShotsOverlapOnEveryChannelAndAStaleVoiceStaysEnded) {
    auto device = openDevice();
    ASSERT_TRUE(device);
    const MixedAudio mixed;
    std::vector<AudioDevice::Voice> voices;
    AudioDevice::Voice reused = AudioDevice::kNoVoice;
    {
        const MixerHeld held;
        for (int i = 0; i < MixerAudioDevice::kChannels; ++i)
            voices.push_back(device->play(tone(), 1.0f, false));
        for (auto v : voices) EXPECT_TRUE(device->isPlaying(v));
        EXPECT_EQ(device->play(tone(), 1.0f, false), AudioDevice::kNoVoice);  // every channel busy

        device->stop(voices[3]);
        EXPECT_FALSE(device->isPlaying(voices[3]));
        reused = device->play(tone(), 1.0f, true);  // takes the freed channel
        ASSERT_NE(reused, AudioDevice::kNoVoice);
        EXPECT_FALSE(device->isPlaying(voices[3]));
        device->stop(voices[3]);  // a stale id must not stop the channel's new voice
        EXPECT_TRUE(device->isPlaying(reused));
    }
    EXPECT_TRUE(endsWithin(mixed, *device, voices[0], tone().seconds + kEndSlackSeconds));
    EXPECT_TRUE(device->isPlaying(reused));  // looping
    device->stop(reused);
    EXPECT_FALSE(device->isPlaying(reused));
}

TEST(MixerAudioDevice, MusicHasOneStreamBesideTheChannels) {
    auto device = openDevice();
    ASSERT_TRUE(device);
    const MixedAudio mixed;
    AudioDevice::Voice second = AudioDevice::kNoVoice;
    {
        const MixerHeld held;
        const auto first = device->playMusic(tone(true), 0.3f, true);
        ASSERT_NE(first, AudioDevice::kNoVoice);
        EXPECT_TRUE(device->isPlaying(first));
        EXPECT_NEAR(device->volume(first), 0.3f, kVolumeStep);
        for (int i = 0; i < MixerAudioDevice::kChannels; ++i)
            EXPECT_NE(device->play(tone(), 1.0f, false), AudioDevice::kNoVoice);

        second = device->playMusic(tone(true), 0.6f, false);
        EXPECT_FALSE(device->isPlaying(first));
        EXPECT_TRUE(device->isPlaying(second));
        device->stop(first);  // the replaced piece's id leaves the new one alone
        EXPECT_TRUE(device->isPlaying(second));
    }
    EXPECT_TRUE(endsWithin(mixed, *device, second, tone().seconds + kEndSlackSeconds));  // played once
}

TEST(MixerAudioDevice, AClipThatCannotBeDecodedIsReportedOnceAndPlaysNothing) {
    TempDir dir;
    const auto file = dir.write("Broken.ogg", "not an ogg file");
    std::vector<std::string> reports;
    auto device = openDevice(&reports);
    ASSERT_TRUE(device);
    const AudioClip broken{"Broken", file.string(), 1.0f, false};
    EXPECT_EQ(device->play(broken, 1.0f, false), AudioDevice::kNoVoice);
    EXPECT_EQ(device->play(broken, 1.0f, false), AudioDevice::kNoVoice);
    const AudioClip brokenMusic{"Broken", file.string(), 1.0f, true};
    EXPECT_EQ(device->playMusic(brokenMusic, 1.0f, false), AudioDevice::kNoVoice);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("audio clip \"Broken\": cannot play " + file.string()), std::string::npos)
        << reports[0];
    EXPECT_NE(reports[1].find("music \"Broken\": cannot play"), std::string::npos) << reports[1];
}

TEST(MixerAudioDevice, WithNoOutputTheGameGetsTheSilentDeviceAndOneLine) {
    const char* given = std::getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> driver = given ? std::optional<std::string>(given) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    auto device = makeMixerAudioDevice([&](const std::string& line) { lines.push_back(line); });
    if (driver)
        setenv("SDL_AUDIODRIVER", driver->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(dynamic_cast<SilentAudioDevice*>(device.get()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("no sound: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("; the game plays on in silence"), std::string::npos) << lines[0];

    mixIntoNothingAtFullSpeed();
    auto real = makeMixerAudioDevice([&](const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(dynamic_cast<MixerAudioDevice*>(real.get()));
    EXPECT_EQ(lines.size(), 1u);
}

// The host's audio source on the sound card, inside a running engine.
TEST(MixerAudioDevice, AnAudioSourcePlaysAndReportsPlayingThroughTheEngine) {
    TempDir dir;
    std::filesystem::create_directories(dir / "content/sounds");
    std::filesystem::copy_file(BAIZORA_FIXTURES "/sounds/Tone.ogg", dir / "content/sounds/Tone.ogg");
    dir.write("content/scenes/1.json",
              R"({"objects": [{"name": "Cue", "components": [{"type": "AudioSource", "clip": "Tone"}]}]})");
    EngineConfig config;
    config.contentDir = dir / "content";
    config.settingsFile = dir / "config/settings.json";
    config.logToStderr = false;
    Backends backends = Backends::headless();
    mixIntoNothingAtFullSpeed();
    backends.audio = makeMixerAudioDevice({});
    ASSERT_TRUE(dynamic_cast<MixerAudioDevice*>(backends.audio.get()));
    Engine engine(config, {}, std::move(backends));
    ASSERT_FALSE(engine.loadSceneNow(1));
    AudioSource& source = *engine.find("Cue")->getComponent<AudioSource>();
    const MixedAudio mixed;
    {
        const MixerHeld held;
        source.play();
        source.playOneShot(0.5f);
        engine.frame(1.0f / 60.0f);
        EXPECT_TRUE(source.isPlaying());
        source.stop();
        EXPECT_FALSE(source.isPlaying());
        source.play();
    }
    EXPECT_TRUE(mixed.within(tone().seconds + kEndSlackSeconds, [&] {
        engine.frame(1.0f / 60.0f);
        return !source.isPlaying();
    }));
}

}  // namespace
}  // namespace Baizora::test
