// The music: the picker's cycles, and the jukebox playing the game's three tracks one after another
// on the silent device, each for its real length.
#include <algorithm>
#include <array>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/audio/SilentAudioDevice.h"
#include "game/GameComponents.h"
#include "game/audio/Jukebox.h"
#include "game/audio/ListPicker.h"
#include "host/AudioSource.h"
#include "host/Random.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

TEST(ListPicker, EveryCycleIsAPermutationAndEveryOrderIsEquallyLikely) {
    Random random(7);
    ListPicker picker(3, random);
    constexpr int kCycles = 3000;
    std::array<std::array<int, 3>, 3> seen{};  // [position in the cycle][index]
    int previousLast = -1, repeatsAcrossCycles = 0;
    for (int c = 0; c < kCycles; ++c) {
        std::array<int, 3> cycle{};
        for (int p = 0; p < 3; ++p) {
            cycle[static_cast<std::size_t>(p)] = picker.pickRandomIndex();
            ASSERT_GE(cycle[static_cast<std::size_t>(p)], 0);
            ++seen[static_cast<std::size_t>(p)][static_cast<std::size_t>(cycle[static_cast<std::size_t>(p)])];
        }
        std::array<int, 3> sorted = cycle;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::array<int, 3>{0, 1, 2})) << "cycle " << c;
        if (cycle[0] == previousLast) ++repeatsAcrossCycles;
        previousLast = cycle[2];
    }
    // Each index in each position a third of the time: 1000 ± 26 (one standard deviation); 5 of them.
    for (auto& position : seen)
        for (int n : position) EXPECT_NEAR(n, kCycles / 3, 130);
    EXPECT_NEAR(repeatsAcrossCycles, kCycles / 3, 130);  // a new cycle may start with the last song
}

TEST(ListPicker, OneSlotRepeatsAndNoSlotsAnswerMinusOne) {
    Random random(1);
    ListPicker one(1, random);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.pickRandomIndex(), 0);
    ListPicker none(0, random);
    EXPECT_EQ(none.pickRandomIndex(), -1);
    EXPECT_EQ(none.pickRandomIndex(), -1);
    none.init(2);  // nothing was left behind by the empty picks
    const int a = none.pickRandomIndex(), b = none.pickRandomIndex();
    EXPECT_EQ(a + b, 1);
    ListPicker negative(-3, random);
    EXPECT_EQ(negative.pickRandomIndex(), -1);
}

struct Radio {
    explicit Radio(const char* songs) : t(gameComponents()) {
        std::filesystem::create_directories(t.dir / "content");
        std::filesystem::copy(BAIZORA_DEFAULT_CONTENT_DIR "/music", t.dir / "content/music");
        t.dir.write("content/scenes/1.json", std::string(R"({"objects": [{"name": "Radio", "components": [
                        {"type": "AudioSource", "volume": 0.35}, {"type": "Jukebox", "songs": )") +
                                                 songs + "}]}]}");
        error = t->loadSceneNow(1);
    }
    AudioSource& source() { return *t->find("Radio")->getComponent<AudioSource>(); }
    SilentAudioDevice& device() { return dynamic_cast<SilentAudioDevice&>(t->audioDevice()); }

    TestEngine t;
    std::optional<ContentError> error;
};

TEST(Jukebox, PlaysEachTrackForItsLengthThenTheNextWithNoRepeatWithinACycle) {
    Radio r(R"(["corner-pocket", "side-spin", "blue-chalk"])");
    ASSERT_FALSE(r.error) << r.error->message();
    constexpr float dt = 0.25f;
    struct Start {
        std::string song;
        double at;
        float length;
    };
    std::vector<Start> starts;
    double now = 0.0;
    for (int frame = 0; frame < 6 * 70 * 4; ++frame) {  // past six tracks of under 70 s
        r.t.frames(1, dt);
        now += dt;
        const AudioClip& clip = *r.source().clip;
        ASSERT_EQ(r.device().sounding().size(), 1u) << "one stream, never silent between songs";
        // A track is over once its length has passed (the same track may follow at a cycle's turn).
        if (starts.empty() || clip.name != starts.back().song ||
            now - starts.back().at >= starts.back().length)
            starts.push_back({clip.name, now, clip.seconds});
    }
    ASSERT_GE(starts.size(), 6u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double played = starts[i].at - starts[i - 1].at;
        EXPECT_GE(played, starts[i - 1].length - 1e-6) << i;  // the whole track
        EXPECT_LE(played, starts[i - 1].length + dt) << i;    // and the next one the frame after
    }
    for (std::size_t c = 0; c + 3 <= 6; c += 3) {
        std::vector<std::string> cycle{starts[c].song, starts[c + 1].song, starts[c + 2].song};
        std::sort(cycle.begin(), cycle.end());
        EXPECT_EQ(cycle, (std::vector<std::string>{"blue-chalk", "corner-pocket", "side-spin"})) << c;
    }
    EXPECT_FLOAT_EQ(r.device().sounding()[0].volume, 0.35f);
}

TEST(Jukebox, OneSongRepeatsAndNoSongsPlayNothing) {
    Radio one(R"(["side-spin"])");
    one.t.frames(1);
    ASSERT_TRUE(one.source().isPlaying());
    one.source().stop();  // anything that stops the source: the next frame starts a song again
    one.t.frames(1);
    EXPECT_TRUE(one.source().isPlaying());
    EXPECT_EQ(one.source().clip->name, "side-spin");

    Radio none("[]");
    ASSERT_FALSE(none.error);
    none.t.frames(10);
    EXPECT_TRUE(none.device().sounding().empty());
}

TEST(Jukebox, ASongThatIsNotThereFailsTheLoadNamingIt) {
    Radio r(R"(["side-spin", "elevator"])");
    ASSERT_TRUE(r.error);
    EXPECT_EQ(
        r.error->message(),
        R"(scenes/1.json: Radio: Jukebox.songs: entry 1: no audio clip "elevator" in content/sounds or content/music)");
    Radio bad(R"("side-spin")");
    ASSERT_TRUE(bad.error);
    EXPECT_NE(bad.error->message().find("expected an array of audio clip names"), std::string::npos);
}

}  // namespace
}  // namespace Baizora::test
