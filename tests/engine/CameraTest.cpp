// The one camera model: conversions built on the view and projection matrices, checked against the
// real table camera and through round trips at many depths and screen shapes.
#include <gtest/gtest.h>

#include "game/GameComponents.h"
#include "host/Camera.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{1280, 720}, {720, 1280}, {800, 800}, {2400, 1080}};

Camera& tiltedCamera(TestEngine& t) {
    auto o = t->createObject("Eye");
    o->transform().setPosition({1, 12, -3});
    o->transform().setRotation(Transform::fromEuler({50, 30, 5}));
    return *o->addComponent<Camera>();
}

TEST(Camera, ScreenToWorldToScreenComesBackAtEveryDepthAndShape) {
    TestEngine t;
    Camera& cam = tiltedCamera(t);
    for (const Shape& shape : kShapes) {
        t->screen() = {shape.width, shape.height};
        const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
        for (const glm::vec2 at : {glm::vec2(0, 0), glm::vec2(w / 2, h / 2), glm::vec2(w * 0.9f, h * 0.2f),
                                   glm::vec2(w * 0.1f, h)})
            for (const float depth : {0.5f, 3.0f, 40.0f, 400.0f}) {
                const glm::vec3 world = cam.screenToWorldPoint({at.x, at.y, depth});
                // The point lies `depth` in front of the camera, along its forward axis.
                EXPECT_NEAR(glm::dot(world - cam.transform().position(), cam.transform().forward()), depth,
                            depth * 1e-5f);
                const glm::vec3 back = cam.worldToScreenPoint(world);
                // Single-precision matrices: a hundredth of a pixel at the far end is plenty for picking.
                EXPECT_NEAR(back.x, at.x, 0.01f) << shape.width << "x" << shape.height << " depth " << depth;
                EXPECT_NEAR(back.y, at.y, 0.01f) << shape.width << "x" << shape.height << " depth " << depth;
                EXPECT_NEAR(back.z, depth, depth * 1e-5f);
            }
    }
}

TEST(Camera, AMagnifyingLensScalesTheImageAboutItsCentreAndKeepsTheFieldOfViewAsSet) {
    TestEngine t;
    Camera& cam = tiltedCamera(t);
    t->screen() = {1280, 720};
    const glm::vec3 centre(640, 360, 0);
    const glm::vec3 p = cam.screenToWorldPoint({1000, 500, 20});
    cam.magnification = 1.4f;
    const glm::vec3 seen = cam.worldToScreenPoint(p);
    EXPECT_NEAR(seen.x - centre.x, (1000 - centre.x) * 1.4f, 0.01f);
    EXPECT_NEAR(seen.y - centre.y, (500 - centre.y) * 1.4f, 0.01f);
    const glm::vec3 back = cam.screenToWorldPoint(seen);
    EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f) << "picking goes through the same lens";
    EXPECT_EQ(cam.fieldOfView, 60.0f);
}

TEST(Camera, TheTableRunsUpTheScreenThroughTheRealTableCamera) {
    TestEngine t(gameComponents(), BAIZORA_DEFAULT_CONTENT_DIR);
    ASSERT_TRUE(t->instantiate("8BallTable"));
    Ref<Camera> cam = Camera::main(*t.engine);
    ASSERT_TRUE(cam);
    // The camera stands over the +z long side looking down across the table: the far side (-z) is
    // higher on the screen than the near side, the head end (-x) is on the left, and the short axis
    // runs up the middle.
    const glm::vec3 far = cam->worldToScreenPoint({0, 0.5f, -10});
    const glm::vec3 near = cam->worldToScreenPoint({0, 0.5f, 10});
    const glm::vec3 foot = cam->worldToScreenPoint({20, 0.5f, 0});
    const glm::vec3 head = cam->worldToScreenPoint({-20, 0.5f, 0});
    EXPECT_GT(far.y, near.y);
    EXPECT_NEAR(far.x, 640.0f, 0.01f);
    EXPECT_NEAR(near.x, 640.0f, 0.01f);
    EXPECT_GT(foot.x, 640.0f);
    EXPECT_NEAR(foot.x - 640.0f, 640.0f - head.x, 0.01f);  // symmetric about the short axis
    EXPECT_GT(near.y, 0.0f);                                // the whole bed is in view
    EXPECT_LT(far.y, 720.0f);
    // Screen-right is the camera's forward x up, the opposite of its object's local +x.
    const glm::vec3 screenRight = glm::vec3(glm::inverse(cam->viewMatrix()) * glm::vec4(1, 0, 0, 0));
    EXPECT_NEAR(glm::dot(screenRight, -cam->transform().right()), 1.0f, 1e-5f);
}

TEST(Camera, TheRayThroughTheScreenCentreIsTheForwardAxis) {
    TestEngine t;
    Camera& cam = tiltedCamera(t);
    for (const Shape& shape : kShapes) {
        t->screen() = {shape.width, shape.height};
        const Ray ray = cam.screenPointToRay({shape.width / 2.0f, shape.height / 2.0f});
        EXPECT_LT(glm::length(ray.origin - cam.transform().position()), 1e-5f);
        EXPECT_NEAR(glm::dot(ray.direction, cam.transform().forward()), 1.0f, 1e-6f);
        // And the projection puts the forward axis at the centre of clip space.
        const glm::vec4 clip = cam.projectionMatrix(t->screen().aspect()) * cam.viewMatrix() *
                               glm::vec4(cam.transform().position() + cam.transform().forward() * 7.0f, 1.0f);
        EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
        EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace Baizora::test
