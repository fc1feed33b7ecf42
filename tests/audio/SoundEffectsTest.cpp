// The table's sound effects and the sound setting, on the silent device with the game's own sounds:
// what would be heard, at what volume, for each event, and the audio toggle's effect on it.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/audio/SilentAudioDevice.h"
#include "game/GameComponents.h"
#include "game/audio/AudioHelper.h"
#include "game/audio/AudioVolume.h"
#include "game/cue/PoolCue.h"
#include "game/hub/BaseGameManager.h"
#include "host/AudioSource.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

using Sounding = SilentAudioDevice::Sounding;

// The effects object of the match's audio template, with a music source beside it, over a copy
// of the game's sounds and music.
struct Effects {
    explicit Effects(float storedVolume = -1.0f) : t(gameComponents()) {
        std::filesystem::create_directories(t.dir / "content");
        std::filesystem::copy(BAIZORA_DEFAULT_CONTENT_DIR "/sounds", t.dir / "content/sounds");
        std::filesystem::copy(BAIZORA_DEFAULT_CONTENT_DIR "/music", t.dir / "content/music");
        std::filesystem::copy(BAIZORA_DEFAULT_CONTENT_DIR "/templates", t.dir / "content/templates");
        if (storedVolume >= 0.0f) t->settings().setFloat("AudioVolume", storedVolume);
        t.dir.write("content/scenes/1.json", R"({"objects": [{"template": "MatchAudio"},
            {"name": "Plain", "components": [{"type": "AudioSource", "volume": 0.5},
                                             {"type": "AudioHelper", "onFoulAC": "foul"}]}]})");
        error = t->loadSceneNow(1);
        t.frames(1);
    }
    SilentAudioDevice& device() { return dynamic_cast<SilentAudioDevice&>(t->audioDevice()); }
    std::vector<Sounding> effects() {
        std::vector<Sounding> out;
        for (auto& s : device().sounding())
            if (!s.music) out.push_back(s);
        return out;
    }
    AudioSource& source(const char* name) { return *t->find(name)->getComponent<AudioSource>(); }
    // What the pause panel's audio button does: flip the stored setting (absent reads as 0), tell the hub.
    void toggleAudio() {
        const float v = t->settings().getFloat("AudioVolume", 0.0f);
        t->settings().setFloat("AudioVolume", v == 0.0f ? 1.0f : 0.0f);
        BaseGameManager::toggleAudio();
    }

    TestEngine t;
    std::optional<ContentError> error;
};

TEST(SoundEffects, ContactLoudnessIsATenthOfTheLargestSignedVelocityComponent) {
    struct Case {
        glm::vec3 vel;
        float scale;
    } cases[] = {
        {{2, 0, 5}, 0.5f},      // the largest component, not the length (5.39)
        {{4, 0, 1}, 0.4f},      //
        {{-3, 0, -2}, 0.0f},    // y = 0 is the largest: silent whatever the speed
        {{-3, -1, -2}, -0.1f},  // every component negative: below zero
        {{0, 0, 25}, 2.5f},     // no cap: a fast break ball is past 1
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AudioHelper::contactVolume(c.vel), c.scale)
            << c.vel.x << " " << c.vel.y << " " << c.vel.z;
}

TEST(SoundEffects, EachEventPlaysItsClipAtItsScaleAndContactsOverlap) {
    Effects e;
    ASSERT_FALSE(e.error) << e.error->message();
    Ref<PoolBall> none;
    BaseGameManager::fireBall();
    BaseGameManager::ballHitBall({4, 0, 1});
    BaseGameManager::ballHitBall({2, 0, 5});  // the same frame: both sound
    BaseGameManager::ballHitWall({-3, 0, -2});
    BaseGameManager::ballHitWall({0, 0, 25});
    BaseGameManager::ballEnterPocket("TopHead", none);
    BaseGameManager::foul("");
    BaseGameManager::foul("Scratch!");
    // The cushion contact at scale 0 is not played; the one at 2.5 plays at full volume.
    const std::vector<std::pair<std::string, float>> expected = {
        {"strike", 1.0f}, {"ball", 0.4f},   {"ball", 0.5f},   {"cushion", 1.0f},
        {"pocket", 1.0f}, {"foul", 0.25f},  {"foul", 0.125f},  // "Plain" at 0.5 volume
        {"foul", 0.25f},  {"foul", 0.125f},                    // whatever the foul's text
    };
    auto heard = e.effects();
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].clip, expected[i].first) << i;
        EXPECT_FLOAT_EQ(heard[i].volume, expected[i].second) << i;
    }
    // Each ends after its own length: the ball click (0.08 s) first, the pocket drop (0.8 s) last.
    e.t.frames(6, 1.0f / 60.0f);
    for (auto& s : e.effects()) EXPECT_NE(s.clip, "ball");
    e.t.frames(60, 1.0f / 60.0f);
    EXPECT_TRUE(e.effects().empty());
}

TEST(SoundEffects, ADisabledHelperOrOneWithNoSourceIsSilent) {
    Effects e;
    e.t->find("MatchAudio/SoundEffects")->getComponent<AudioHelper>()->setEnabled(false);
    e.source("Plain").gameObject().getComponent<AudioHelper>()->setEnabled(false);
    BaseGameManager::fireBall();
    BaseGameManager::foul("");
    EXPECT_TRUE(e.effects().empty());

    auto bare = e.t->createObject("Bare");
    bare->addComponent<AudioHelper>()->onFoulAC =
        e.source("Plain").gameObject().getComponent<AudioHelper>()->onFoulAC;
    BaseGameManager::foul("");
    EXPECT_TRUE(e.effects().empty());
}

TEST(SoundEffects, AFreshStorePlaysAtTheConfiguredVolumesAndTheFirstToggleKeepsThem) {
    Effects e;
    EXPECT_FLOAT_EQ(e.source("MatchAudio/SoundEffects").volume(), 1.0f);
    EXPECT_FLOAT_EQ(e.source("MatchAudio/Music").volume(), 0.35f);
    EXPECT_TRUE(e.t->log().contains("onSetAudioVolume0.35"));

    e.toggleAudio();  // absent reads as 0 to the toggle: it stores 1, and the sound stays on
    EXPECT_FLOAT_EQ(e.t->settings().getFloat("AudioVolume", -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(e.source("MatchAudio/SoundEffects").volume(), 1.0f);
    EXPECT_FLOAT_EQ(e.source("MatchAudio/Music").volume(), 0.35f);

    e.toggleAudio();  // the second mutes the music now playing and every later effect
    EXPECT_FLOAT_EQ(e.t->settings().getFloat("AudioVolume", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(e.source("MatchAudio/Music").volume(), 0.0f);
    for (auto& s : e.device().sounding()) EXPECT_FLOAT_EQ(s.volume, 0.0f) << s.clip;
    BaseGameManager::fireBall();
    EXPECT_TRUE(e.effects().empty());                   // silent one-shots are not played at all
    EXPECT_FLOAT_EQ(e.source("Plain").volume(), 0.5f);  // no AudioVolume beside it: not followed
}

TEST(SoundEffects, AStoredZeroMutesFromTheStartAndAToggleBringsTheVolumesBack) {
    Effects e(0.0f);
    EXPECT_FLOAT_EQ(e.source("MatchAudio/SoundEffects").volume(), 0.0f);
    EXPECT_FLOAT_EQ(e.source("MatchAudio/Music").volume(), 0.0f);
    BaseGameManager::ballHitBall({9, 0, 0});
    EXPECT_TRUE(e.effects().empty());

    e.toggleAudio();
    EXPECT_FLOAT_EQ(e.source("MatchAudio/SoundEffects").volume(), 1.0f);
    EXPECT_FLOAT_EQ(e.source("MatchAudio/Music").volume(), 0.35f);
    for (auto& s : e.device().sounding()) {
        if (s.music) {
            EXPECT_FLOAT_EQ(s.volume, 0.35f);
        }
    }
    EXPECT_TRUE(e.t->log().contains("onSetAudioVolume1"));
}

TEST(SoundEffects, TheCueStrikesThroughItsOwnSourceAtFullScale) {
    Effects e;
    auto cueObject = e.t->createObject("Cue");
    auto source = cueObject->addComponent<AudioSource>();
    source->setVolume(0.8f);
    auto cue = cueObject->addComponent<PoolCue>();
    cue->onHitCueAC =
        e.source("MatchAudio/SoundEffects").gameObject().getComponent<AudioHelper>()->onBallFiredAC;
    e.t.frames(1);
    cue->fireBallRPC();  // no cue ball: the shot is still heard
    ASSERT_EQ(e.effects().size(), 1u);
    EXPECT_EQ(e.effects()[0].clip, "strike");
    EXPECT_FLOAT_EQ(e.effects()[0].volume, 0.8f);

    auto silentCue = e.t->createObject("SilentCue")->addComponent<PoolCue>();
    silentCue->onHitCueAC = cue->onHitCueAC;
    e.t.frames(20);
    silentCue->fireBallRPC();
    EXPECT_TRUE(e.effects().empty());
}

TEST(SoundEffects, TheMenuPlaysMusicAndTheMatchesMusicAndEffects) {
    for (int scene : {0, 1, 2}) {
        TestEngine t(gameComponents(), BAIZORA_DEFAULT_CONTENT_DIR);
        ASSERT_FALSE(t->loadSceneNow(scene)) << scene;
        t.frames(2);
        auto& device = dynamic_cast<SilentAudioDevice&>(t->audioDevice());
        auto heard = device.sounding();
        ASSERT_FALSE(heard.empty()) << scene;
        EXPECT_TRUE(heard[0].music) << scene;
        EXPECT_FLOAT_EQ(heard[0].volume, 0.35f) << scene;
        BaseGameManager::fireBall();
        EXPECT_EQ(device.sounding().size(), scene == 0 ? 1u : 2u) << "the demonstration game is silent";
    }
}

}  // namespace
}  // namespace Baizora::test
