// The display components on a real engine with no window: field of view by screen shape, fog and
// bloom by quality level, the landscape-only screen kept across scene loads, the frame rate.
#include <gtest/gtest.h>

#include "game/GameComponents.h"
#include "game/display/CameraFOY.h"
#include "game/display/MyQualitySettings.h"
#include "game/display/RotateDevice.h"
#include "game/display/SetFramerate.h"
#include "host/Camera.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

TEST(CameraFOY, TheFieldOfViewFollowsTheScreensShape) {
    // The ratios tell the cases apart: 1920/1080 is 1.778, 960/640 is 1.5, and 1280/800 is 1.6,
    // which is 0.1 away from 3:2 and so matches nothing. 1366/1024 is 1.3340 against 1.3333 for
    // 4:3, close enough to count without being equal.
    struct Case {
        int width, height;
        float expected;  // 30 is the camera's own value, kept
    } cases[] = {
        {1920, 1080, 40.0f},  // 16:9
        {960, 640, 50.0f},    // 3:2
        {1024, 768, 30.0f},   // exactly 4:3 keeps the camera's own
        {1366, 1024, 60.0f},  // within 0.01 of 4:3
        {1280, 800, 30.0f},   // 16:10: none of the three
        {720, 1280, 30.0f},   // portrait
    };
    for (const Case& c : cases) {
        TestEngine t(gameComponents());
        t->screen().width = c.width;
        t->screen().height = c.height;
        Ref<GameObject> o = t->createObject("Camera");
        Ref<Camera> camera = o->addComponent<Camera>();
        // 30 differs from the three values given below, so the result shows which branch was
        // taken, or that none was.
        camera->fieldOfView = 30.0f;
        Ref<CameraFOY> foy = o->addComponent<CameraFOY>();
        foy->cameraFOY16by9 = 40.0f;
        foy->cameraFOY3by2 = 50.0f;
        foy->camera4by3 = 60.0f;
        t.frames(1);
        EXPECT_EQ(camera->fieldOfView, c.expected) << c.width << "x" << c.height;
    }
}

// The same component sees both sizes, so a choice made once on the first frame would leave 40 in
// place and fail the second check.
TEST(CameraFOY, OnADesktopTheFieldOfViewFollowsAResizedWindow) {
    TestEngine t(gameComponents());
    Ref<GameObject> o = t->createObject("Camera");
    Ref<Camera> camera = o->addComponent<Camera>();
    Ref<CameraFOY> foy = o->addComponent<CameraFOY>();
    foy->cameraFOY16by9 = 40.0f;
    foy->cameraFOY3by2 = 50.0f;
    t->screen() = {1920, 1080};
    t.frames(1);
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    t->screen() = {960, 640};
    t.frames(1);
    EXPECT_EQ(camera->fieldOfView, 50.0f);
}

TEST(MyQualitySettings, FogAndBloomFollowTheQualityLevel) {
    struct Case {
        int level;
        bool highqualityFog, withBloom;
        bool fog, bloom;
    } cases[] = {
        {0, true, true, false, false},  {1, true, true, true, false}, {2, true, true, true, true},
        {2, false, true, true, false},   // high quality with highqualityFog off: fog, no bloom
        {0, true, false, false, false},  // no bloom component: only fog is switched
        {2, true, false, true, false},
    };
    for (const Case& c : cases) {
        TestEngine t(gameComponents());
        Ref<GameObject> o = t->createObject("Camera");
        o->addComponent<Camera>();
        // Without a bloom the Ref stays empty and tests false, which skips the bloom steps below
        // while the fog is still checked.
        Ref<Bloom> bloom = c.withBloom ? o->addComponent<Bloom>() : Ref<Bloom>();
        Ref<MyQualitySettings> q = o->addComponent<MyQualitySettings>();
        q->highqualityFog = c.highqualityFog;
        t->graphics().setQualityLevel(c.level);
        // Fog and bloom start at the opposite of what is expected, so a case passes only if the
        // component really wrote the value. At level 0, for example, both start on and must end
        // off.
        t->graphics().fog = !c.fog;
        if (bloom) bloom->setEnabled(!c.bloom);
        t.frames(1);
        EXPECT_EQ(t->graphics().fog, c.fog) << "level " << c.level;
        if (bloom) {
            EXPECT_EQ(bloom->enabled(), c.bloom) << "level " << c.level;
        }
    }
}

TEST(MyQualitySettings, ALevelOutsideTheThreeChangesNothingAndAnOverrideLastsOneFrame) {
    TestEngine t(gameComponents());
    Ref<GameObject> o = t->createObject("Camera");
    Ref<Bloom> bloom = o->addComponent<Bloom>();
    o->addComponent<MyQualitySettings>();
    t->graphics().setQualityLevel(1);
    t.frames(1);
    bloom->setEnabled(true);  // someone else switches it on: the next frame undoes it
    t.frames(1);
    EXPECT_FALSE(bloom->enabled());
    // The state set here clashes with each of the three levels: 1 and 2 would turn the fog on, and
    // 0 would turn the bloom off. Treating 7 as any of them would fail a check below.
    t->graphics().setQualityLevel(7);
    t->graphics().fog = false;
    bloom->setEnabled(true);
    t.frames(1);
    EXPECT_FALSE(t->graphics().fog);
    EXPECT_TRUE(bloom->enabled());
}

TEST(RotateDevice, LandscapeOnlyForTheWholeRunWithOneKeeperAcrossLoads) {
    TestEngine t(gameComponents(), BAIZORA_DEFAULT_CONTENT_DIR);
    // The load returns an error that tests true, so false here means the scene loaded.
    ASSERT_FALSE(t->loadSceneNow(2));
    t.frames(2);
    const Screen& s = t->screen();
    EXPECT_EQ(s.orientation, ScreenOrientation::AUTO_ROTATION);
    EXPECT_FALSE(s.autorotateToPortrait);
    EXPECT_FALSE(s.autorotateToPortraitUpsideDown);
    EXPECT_TRUE(s.autorotateToLandscapeLeft);
    EXPECT_TRUE(s.autorotateToLandscapeRight);
    // This Ref turns false once its object is destroyed, so it shows that the first keeper itself
    // survives, not a replacement of the same name.
    Ref<GameObject> keeper = t->find("RotateDevice");
    // The round ends in scene 2, where the keeper was first found, so a second one made by loading
    // that scene again would show in the count.
    for (int scene : {1, 0, 2}) {
        t->loadScene(scene);
        t.frames(3);
        EXPECT_TRUE(keeper) << "scene " << scene;
        EXPECT_EQ(t->findAll<RotateDevice>().size(), 1u) << "scene " << scene;
    }
}

TEST(SetFramerate, TheTargetFrameRateIsSetOnTheFirstFrame) {
    TestEngine t(gameComponents());
    Ref<SetFramerate> f = t->createObject("Rate")->addComponent<SetFramerate>();
    // The rate is set after the component is added, so it must be read when the first frame runs,
    // not on adding.
    f->framerate = 30;
    t.frames(1);
    EXPECT_EQ(t->time().targetFrameRate(), 30);
}

}  // namespace
}  // namespace Baizora::test
