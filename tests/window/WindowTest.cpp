// The whole game in an offscreen window: what the player sees, read back from the frame, and what a
// finger on the screen does, pushed through SDL.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/cue/PoolCue.h"
#include "game/hub/BaseGameManager.h"
#include "host/HudLayout.h"
#include "support/HubJournal.h"
#include "window/WindowRig.h"

namespace Baizora::test {
namespace {

glm::u8vec4 at(const render::Image& image, glm::vec2 p) {
    return image.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

// The greenest pixel within two of `p`: a thin line may fall between two rows of pixels.
glm::u8vec4 greenestNear(const render::Image& image, glm::vec2 p) {
    glm::u8vec4 best = at(image, p);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const glm::u8vec4 c = at(image, p + glm::vec2(dx, dy));
            if (c.g - std::max(c.r, c.b) > best.g - std::max(best.r, best.b)) best = c;
        }
    return best;
}

TEST(GameWindow, BallsClothAndGuideShowTheirColoursThroughTheMainCamera) {
    WindowRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.untilPersonAims());
    // Aim straight down the table at the rack: the 1 is a legal first target.
    WhiteBall* cue = rig.cueBall();
    cue->transform().setRotation(Transform::fromEuler({0.0f, 90.0f, 0.0f}));
    rig.engine->findFirst<PoolCue>()->requestRotateRPC();
    rig.frames(2);
    const render::Image image = rig.frame();
    EXPECT_TRUE(rig.problems.empty()) << rig.problems.front();

    // The cue ball's centre is near white.
    const glm::u8vec4 white = at(image, rig.screenOf(cue->transform().position()));
    EXPECT_GT(std::min({white.r, white.g, white.b}), 140);
    EXPECT_LT(std::max({white.r, white.g, white.b}) - std::min({white.r, white.g, white.b}), 40);
    // The 1 (yellow) just above its centre, where no number disc is: red and green well above blue.
    Ref<GameObject> one = rig.engine->find("Ball1");
    ASSERT_TRUE(one);
    const glm::u8vec4 yellow = at(image, rig.screenOf(one->transform().position() + glm::vec3(0, 0.3f, 0)));
    EXPECT_GT(yellow.r, yellow.b + 60);
    EXPECT_GT(yellow.g, yellow.b + 40);
    // Halfway along the aim line: the guide's green of a legal target.
    const glm::vec3 mid = (cue->transform().position() + one->transform().position()) * 0.5f;
    const glm::u8vec4 guide = greenestNear(image, rig.screenOf(mid));
    EXPECT_GT(guide.g, 200);
    EXPECT_LT(guide.r, 90);
    EXPECT_LT(guide.b, 90);
    // Open cloth between the side pocket and the rack: green, and darker than the lit guide.
    const glm::u8vec4 cloth = at(image, rig.screenOf({4.0f, 0.0f, 6.0f}));
    EXPECT_GT(cloth.g, cloth.r + 20);
    EXPECT_GT(cloth.g, 40);
    EXPECT_LT(cloth.g, guide.g);
}

TEST(GameWindow, AFingerDraggedAcrossTheTableTurnsTheCueBall) {
    WindowRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.untilPersonAims());
    rig.frames(1);  // the person's first frame turns the cue ball toward the rack
    const glm::quat before = rig.cueBall()->transform().rotation();
    const PoolCue& cue = *rig.engine->findFirst<PoolCue>();
    const glm::vec2 ghostBefore = rig.screenOf(cue.lineRenderer->position(1));
    // The aim view turns with the aim; the ghost ball's move is seen from where the camera stood.
    Transform& camera = Camera::main(*rig.engine)->transform();
    const glm::vec3 eye = camera.position();
    const glm::quat look = camera.rotation();
    // Well away from the cue ball and above the bottom strip of the screen.
    glm::vec2 p{150.0f, 250.0f};
    rig.finger(SDL_FINGERDOWN, p);
    rig.frames(1);
    for (int i = 0; i < 10; ++i) {
        p.x += 12.0f;
        rig.finger(SDL_FINGERMOTION, p);
        rig.frames(1);
    }
    rig.finger(SDL_FINGERUP, p);
    rig.frames(1);
    const glm::quat after = rig.cueBall()->transform().rotation();
    // 120 px of the 640-pixel window: a stroke across the whole width turns the cue ball 120 degrees.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * after));
    EXPECT_NEAR(turned, 120.0f / 640.0f * 120.0f, 0.5f);
    // The aim follows the finger: the ghost ball moved right on the screen.
    camera.setPositionAndRotation(eye, look);
    EXPECT_GT(rig.screenOf(cue.lineRenderer->position(1)).x, ghostBefore.x + 20.0f);
}

TEST(GameWindow, AHeldArrowKeyTurnsUntilReleasedAndTheWheelTurnsBySmallSteps) {
    WindowRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.untilPersonAims());
    rig.frames(1);
    const auto turnedSince = [&](glm::quat before) {
        return glm::degrees(glm::angle(glm::inverse(before) * rig.cueBall()->transform().rotation()));
    };
    glm::quat before = rig.cueBall()->transform().rotation();
    rig.keyEvent(SDL_KEYDOWN, SDLK_RIGHT);
    rig.frames(30);
    rig.keyEvent(SDL_KEYUP, SDLK_RIGHT);
    rig.frames(30);  // released: no further turn
    EXPECT_NEAR(turnedSince(before), HumanPlayer::kKeyDegreesPerSecond * 0.5f, 0.1f);

    before = rig.cueBall()->transform().rotation();
    rig.wheel(2.0f);
    rig.frames(1);
    EXPECT_NEAR(turnedSince(before), 2.0f * HumanPlayer::kWheelDegreesPerNotch, 0.01f);
}

TEST(GameWindow, AFingerOnTheFireButtonFiresOnce) {
    WindowRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.untilPersonAims());
    HubJournal hub;
    // The middle of the fire button: 64 px square, 200 px from the right and 6 up at 1280 x 720,
    // in the HUD's scale on this smaller window.
    const glm::vec4 fire = HudLayout::rect(rig.engine->screen(), {1, 0}, {-200, 6}, {64, 64});
    const glm::vec2 button{fire.x + 0.5f * fire.z, fire.y + 0.5f * fire.w};
    rig.finger(SDL_FINGERDOWN, button);
    rig.frames(2);
    rig.finger(SDL_FINGERUP, button);
    rig.frames(30);
    EXPECT_EQ(hub.count("fireBall"), 1);
    EXPECT_TRUE(rig.cueBall()->isRolling());
}

TEST(GameWindow, AFingerCarriesTheCueBallInHand) {
    WindowRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.untilPersonAims());
    WhiteBall* cue = rig.cueBall();
    ASSERT_TRUE(cue->foul);  // ball in hand at the start of a match
    const glm::vec3 target{-16.0f, 0.5f, 5.0f};
    const glm::vec3 start = cue->transform().position();
    glm::vec2 p = rig.screenOf(start);
    const glm::vec2 end = rig.screenOf(target);
    rig.finger(SDL_FINGERDOWN, p);
    rig.frames(1);
    for (int i = 1; i <= 8; ++i) {
        rig.finger(SDL_FINGERMOTION, p + (end - p) * (static_cast<float>(i) / 8.0f));
        rig.frames(1);
    }
    // The ball is carried at its depth from the camera, which holds still meanwhile, then kept on the
    // cloth: it lands where the camera puts the finger at that depth.
    const Ref<Camera> camera = Camera::main(*rig.engine);
    const glm::vec3 expected =
        camera->screenToWorldPoint({end.x, end.y, camera->worldToScreenPoint(start).z});
    rig.finger(SDL_FINGERUP, end);
    rig.frames(1);
    EXPECT_NEAR(cue->transform().position().x, expected.x, 0.1f);
    EXPECT_NEAR(cue->transform().position().z, expected.z, 0.1f);
    EXPECT_GT(glm::distance(cue->transform().position(), start), 3.0f);
}

}  // namespace
}  // namespace Baizora::test

namespace Baizora::test {
namespace {

TEST(GameWindow, TheStillTableIsDrawnOnceWhileBallsRoll) {
    WindowRig rig(0);
    ASSERT_TRUE(rig.ready());
    rig.frames(2);
    int redrawn = 0, balls = 0;
    for (int i = 0; i < 240; ++i) {
        rig.frames(1);
        redrawn += rig.renderer->lastFrame().staticLayerRedrawn ? 1 : 0;
        balls = std::max(balls, rig.renderer->lastFrame().shadowsDrawn);
    }
    EXPECT_EQ(redrawn, 0);
    // The menu's demonstration is nine-ball until a game type is chosen: every one of its nine balls
    // and the cue ball was drawn, each with its shadow.
    EXPECT_EQ(balls, 10);
}

}  // namespace
}  // namespace Baizora::test
