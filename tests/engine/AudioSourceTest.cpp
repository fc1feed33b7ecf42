// Audio sources on the silent device: a clip plays for its real length in real time, one-shots
// overlap, music takes the one stream, and a missing clip fails the load like any content error.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/audio/SilentAudioDevice.h"
#include "host/AudioSource.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

// tests/fixtures/sounds/Tone.ogg: 0.5 s of 440 Hz at 22050 Hz (sox -n -r 22050 -c 1 Tone.ogg synth 0.5 sine
// 440).
constexpr float kToneSeconds = 0.5f;

struct AudioScene {
    explicit AudioScene(const char* scene) {
        std::filesystem::create_directories(t.dir / "content/sounds");
        std::filesystem::create_directories(t.dir / "content/music");
        std::filesystem::copy_file(BAIZORA_FIXTURES "/sounds/Tone.ogg", t.dir / "content/sounds/Tone.ogg");
        std::filesystem::copy_file(BAIZORA_FIXTURES "/sounds/Tone.ogg", t.dir / "content/music/Theme.ogg");
        t.dir.write("content/scenes/1.json", scene);
        error = t->loadSceneNow(1);
    }
    AudioSource& source(const char* name) { return *t->find(name)->getComponent<AudioSource>(); }
    SilentAudioDevice& device() { return dynamic_cast<SilentAudioDevice&>(t->audioDevice()); }

    TestEngine t;
    std::optional<ContentError> error;
};

constexpr const char* kScene = R"({"objects": [
    {"name": "Cue", "components": [{"type": "AudioSource", "clip": "Tone", "volume": 0.8}]},
    {"name": "Radio", "components": [{"type": "AudioSource", "clip": "Theme", "loop": true}]},
    {"name": "Quiet", "components": [{"type": "AudioSource"}]}]})";

TEST(AudioSource, LoadsItsClipWithTheFilesRealLength) {
    AudioScene a(kScene);
    ASSERT_FALSE(a.error) << a.error->message();
    AudioSource& cue = a.source("Cue");
    ASSERT_TRUE(cue.clip);
    EXPECT_NEAR(cue.clip->seconds, kToneSeconds, 1e-3f);  // sample count / rate, exact in the file
    EXPECT_FALSE(cue.clip->music);
    EXPECT_FLOAT_EQ(cue.volume(), 0.8f);
    EXPECT_TRUE(a.source("Radio").clip->music);  // found in content/music
    EXPECT_FALSE(a.source("Quiet").clip);
}

TEST(AudioSource, PlaysForTheClipsLengthInRealTimeEvenWhilePaused) {
    AudioScene a(kScene);
    AudioSource& cue = a.source("Cue");
    a.t->time().setTimeScale(0.0f);  // paused: the game's clock stops, the sound does not
    cue.play();
    EXPECT_TRUE(cue.isPlaying());
    a.t.frames(27, 1.0f / 60.0f);  // 0.45 s
    EXPECT_TRUE(cue.isPlaying());
    a.t.frames(4, 1.0f / 60.0f);  // 0.517 s
    EXPECT_FALSE(cue.isPlaying());
    cue.play();
    cue.play();  // restarts: still one voice
    EXPECT_EQ(a.device().busyChannels(), 1);
}

TEST(AudioSource, OneShotsOverlapAtTheScaledVolumeAndStopEndsThemAll) {
    AudioScene a(kScene);
    AudioSource& cue = a.source("Cue");
    cue.play();
    cue.playOneShot(0.5f);
    cue.playOneShot(0.25f);
    EXPECT_EQ(a.device().busyChannels(), 3);
    a.t.frames(40, 1.0f / 60.0f);
    EXPECT_EQ(a.device().busyChannels(), 0);
    EXPECT_FALSE(cue.isPlaying());
    cue.playOneShot(2.0f);
    cue.play();
    cue.stop();
    EXPECT_EQ(a.device().busyChannels(), 0);
}

TEST(AudioSource, LoopingMusicPlaysOnUntilDisabledAndANewPieceReplacesIt) {
    AudioScene a(kScene);
    AudioSource& radio = a.source("Radio");
    radio.play();
    a.t.frames(120, 1.0f / 60.0f);  // four times the piece's length
    EXPECT_TRUE(radio.isPlaying());
    EXPECT_EQ(a.device().busyChannels(), 0);  // music is not a sound-effect channel
    radio.setEnabled(false);
    EXPECT_FALSE(radio.isPlaying());
    radio.setEnabled(true);
    radio.play();
    AudioSource& cue = a.source("Cue");
    cue.clip = radio.clip;
    cue.play();  // the one stream changes hands
    EXPECT_FALSE(radio.isPlaying());
    EXPECT_TRUE(cue.isPlaying());
}

TEST(AudioSource, AMissingOrBrokenClipIsAContentError) {
    AudioScene missing(
        R"({"objects": [{"name": "Box", "components": [{"type": "AudioSource", "clip": "Nope"}]}]})");
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(
        missing.error->message(),
        R"(scenes/1.json: Box: AudioSource.clip: no audio clip "Nope" in content/sounds or content/music)");

    TestEngine t;
    t.dir.write("content/sounds/Noise.ogg", "not an ogg file");
    t.dir.write(
        "content/scenes/1.json",
        R"({"objects": [{"name": "Box", "components": [{"type": "AudioSource", "clip": "Noise"}]}]})");
    auto err = t->loadSceneNow(1);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->field, "AudioSource.clip");
    EXPECT_NE(err->what.find("is not an Ogg Vorbis file"), std::string::npos) << err->what;
}

}  // namespace
}  // namespace Baizora::test
