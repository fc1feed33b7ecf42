// The SDL_mixer device on SDL's dummy driver (set by CTest), which consumes the mix in real time:
// the real mixer code runs, channels fill and free, and sounds end after their length.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "host/AudioSource.h"
#include "support/TempDir.h"

namespace Baizora::test {
namespace {

constexpr float kVolumeStep = 1.0f / 128.0f;  // SDL_mixer's volumes are 0..128

// 0.5 s of 440 Hz (see tests/fixtures/sounds).
AudioClip tone(bool music = false) {
    return {"Tone", BAIZORA_FIXTURES "/sounds/Tone.ogg", 0.5f, music};
}

std::unique_ptr<MixerAudioDevice> openDevice(std::vector<std::string>* reports = nullptr) {
    auto opened = MixerAudioDevice::open([reports](const std::string& line) {
        if (reports) reports->push_back(line);
    });
    if (auto* why = std::get_if<std::string>(&opened)) ADD_FAILURE() << "no device: " << *why;
    auto* device = std::get_if<std::unique_ptr<MixerAudioDevice>>(&opened);
    return device ? std::move(*device) : nullptr;
}

// Waits, in real time, for the voice to end; the dummy driver never plays faster than real time.
bool endsWithin(const AudioDevice& device, AudioDevice::Voice voice, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (device.isPlaying(voice)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(MixerAudioDevice, PlaysAClipAtItsVolumeUntilItEnds) {
    auto device = openDevice();
    ASSERT_TRUE(device);
    const auto v = device->play(tone(), 0.5f, false);
    ASSERT_NE(v, AudioDevice::kNoVoice);
    EXPECT_TRUE(device->isPlaying(v));
    EXPECT_NEAR(device->volume(v), 0.5f, kVolumeStep);
    device->setVolume(v, 0.25f);
    EXPECT_NEAR(device->volume(v), 0.25f, kVolumeStep);
    EXPECT_TRUE(endsWithin(*device, v, 10.0));
    EXPECT_FLOAT_EQ(device->volume(v), 0.0f);
}

TEST(MixerAudioDevice, OneShotsOverlapOnEveryChannelAndAStaleVoiceStaysEnded) {
    auto device = openDevice();
    ASSERT_TRUE(device);
    std::vector<AudioDevice::Voice> voices;
    for (int i = 0; i < MixerAudioDevice::kChannels; ++i) voices.push_back(device->play(tone(), 1.0f, false));
    for (auto v : voices) EXPECT_TRUE(device->isPlaying(v));
    EXPECT_EQ(device->play(tone(), 1.0f, false), AudioDevice::kNoVoice);  // every channel busy

    device->stop(voices[3]);
    EXPECT_FALSE(device->isPlaying(voices[3]));
    const auto reused = device->play(tone(), 1.0f, true);  // takes the freed channel
    ASSERT_NE(reused, AudioDevice::kNoVoice);
    EXPECT_FALSE(device->isPlaying(voices[3]));
    device->stop(voices[3]);  // a stale id must not stop the channel's new voice
    EXPECT_TRUE(device->isPlaying(reused));
    EXPECT_TRUE(endsWithin(*device, voices[0], 10.0));
    EXPECT_TRUE(device->isPlaying(reused));  // looping
    device->stop(reused);
    EXPECT_FALSE(device->isPlaying(reused));
}

TEST(MixerAudioDevice, MusicHasOneStreamBesideTheChannels) {
    auto device = openDevice();
    ASSERT_TRUE(device);
    const auto first = device->playMusic(tone(true), 0.3f, true);
    ASSERT_NE(first, AudioDevice::kNoVoice);
    EXPECT_TRUE(device->isPlaying(first));
    EXPECT_NEAR(device->volume(first), 0.3f, kVolumeStep);
    for (int i = 0; i < MixerAudioDevice::kChannels; ++i)
        EXPECT_NE(device->play(tone(), 1.0f, false), AudioDevice::kNoVoice);

    const auto second = device->playMusic(tone(true), 0.6f, false);
    EXPECT_FALSE(device->isPlaying(first));
    EXPECT_TRUE(device->isPlaying(second));
    device->stop(first);  // the replaced piece's id leaves the new one alone
    EXPECT_TRUE(device->isPlaying(second));
    EXPECT_TRUE(endsWithin(*device, second, 10.0));  // played once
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
    backends.audio = makeMixerAudioDevice({});
    ASSERT_TRUE(dynamic_cast<MixerAudioDevice*>(backends.audio.get()));
    Engine engine(config, {}, std::move(backends));
    ASSERT_FALSE(engine.loadSceneNow(1));
    AudioSource& source = *engine.find("Cue")->getComponent<AudioSource>();
    source.play();
    source.playOneShot(0.5f);
    engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    source.play();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source.isPlaying() && std::chrono::steady_clock::now() < until) {
        engine.frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace Baizora::test
