/*
 * Checks an orthographic camera's conversions between world, screen and viewport space, the choice
 * of the main camera, and a tween of the camera's size. Cameras are made through the fixture as
 * components on objects in its harness scene, and gtest builds a new fixture for each test. The
 * conversions depend on the screen size held by the shared RenderSystem as well as on the camera,
 * so the round-trip test sets that size before it makes each camera.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/render/CameraTweens.h"
#include "platform/render/RenderSystem.h"
#include "platform/tween/Tween.h"

namespace platform {
namespace {

// The tolerance is absolute and applies to each component on its own, so callers with large
// coordinates pass a wider one.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    Camera* MakeCamera(const char* name, Vector3 at, float size) {
        Object* o = h_.scene().Create(name);
        o->transform().localPosition = at;
        auto* c = o->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
    Harness h_;
};

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
    struct Case {
        int w, h;
        Vector3 camera;
        float size;
    } cases[] = {{540, 960, {0, 0, -10}, 5},
                 {1080, 2340, {3.5f, -2, -10}, 7.25f},
                 {768, 1024, {-40, 12, 0}, 0.5f}};
    for (const Case& c : cases) {
        RenderSystem::Get().SetScreenSize(c.w, c.h);
        Camera* cam = MakeCamera("cam", c.camera, c.size);
        // The camera's position is the screen's centre; the view is 2 * size tall.
        ExpectNear(cam->WorldToScreen({c.camera.x, c.camera.y, 0}),
                   {c.w / 2.f, c.h / 2.f, -c.camera.z});
        // At 540 x 960 with size 5 a unit is 960 / 10 = 96 pixels, so a point 5 units above the
        // centre lands at 480 + 5 * 96 = 960, the top edge.
        Vector3 top = cam->WorldToScreen({c.camera.x, c.camera.y + c.size, 0});
        EXPECT_NEAR(top.y, static_cast<float>(c.h), 1e-2f);
        EXPECT_NEAR(cam->aspect(), static_cast<float>(c.w) / c.h, 1e-6f);
        Rect view = cam->WorldRect();
        // The width follows from the height and the aspect: 2 * 5 * 540 / 960 = 5.625 units in the
        // first case.
        EXPECT_NEAR(view.width, 2 * c.size * c.w / c.h, 1e-3f);
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1.25f, -3.5f, 2}, Vector3{-17, 40, 0}}) {
            // Float error grows with the coordinates, so the tolerance does too: about 0.044 for
            // (-17, 40, 0). The z component must also survive the trip, which is why one point has
            // z = 2.
            ExpectNear(cam->ScreenToWorld(cam->WorldToScreen(p)), p, 1e-3f * (1 + p.Magnitude()));
            Vector3 vp = cam->WorldToViewportPoint(p);
            Vector3 sp = cam->WorldToScreen(p);
            EXPECT_NEAR(vp.x, sp.x / c.w, 1e-5f);
            EXPECT_NEAR(vp.y, sp.y / c.h, 1e-5f);
            ExpectNear(cam->ViewportToWorldPoint(vp), p, 1e-3f * (1 + p.Magnitude()));
        }
        ExpectNear(cam->ScreenToViewportPoint({0, static_cast<float>(c.h), 0}), {0, 1, 0});
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("first", {}, 5);
    Camera* tagged = MakeCamera("tagged", {}, 5);
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    // The tag stays on the object, so only its inactive state can make the choice fall back to the
    // first camera.
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// With size 0 the view has no height, so pixels per unit and its inverse have no useful value.
// Only finiteness is required, not a particular result.
TEST_F(CameraTest, ZeroSizeDoesNotDivideByZero) {
    Camera* cam = MakeCamera("cam", {}, 0);
    Vector3 s = cam->WorldToScreen({1, 1, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    Vector3 w = cam->ScreenToWorld({10, 10, 0});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

TEST_F(CameraTest, SizeTweenReachesItsValueAndDiesWithTheCamera) {
    Camera* cam = MakeCamera("cam", {}, 5);
    Tween t = CameraTweens::OrthoSize(*cam, 8, 0.5f);
    // Half of the 0.5 seconds has passed. Only the open range is checked, so the test does not
    // depend on the easing curve.
    h_.RunFor(0.25);
    EXPECT_GT(cam->orthographicSize, 5);
    EXPECT_LT(cam->orthographicSize, 8);
    h_.RunFor(0.5);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
    EXPECT_FALSE(t.IsActive());

    Tween again = CameraTweens::OrthoSize(*cam, 2, 1);
    h_.RunFrames(2);
    // The tween was given a full second so that it is still under way when its camera goes.
    Object::Destroy(cam->gameObject());
    h_.RunFrames(2);
    EXPECT_FALSE(again.IsActive());
}

}  // namespace
}  // namespace platform
