// The level camera: fitting the base size to the screen's shape, the moves and zooms, and the
// controller's review and slide to the next tower through a real level scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "LevelFixture.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventKey.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/TextRenderer.h"

namespace {

using enum CharID;
using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

// Records the size from each CameraSizeChanged sent during its lifetime. The listener is
// registered under this object's address, so the destructor must remove the same pair, and the
// object must stay where it was built. Create it before the scene whose events it should catch.
struct SizeEvents {
    std::vector<float> sizes;
    SizeEvents() {
        EventDispatcher::AddListener<EventKey::CameraSizeChanged>(this, &SizeEvents::On);
    }
    ~SizeEvents() {
        EventDispatcher::RemoveListener<EventKey::CameraSizeChanged>(this, &SizeEvents::On);
    }
    void On(const EventKey::CameraSizeChanged& e) { sizes.push_back(e.targetSize); }
};

// Keeps the review states in the order they arrive, so a test can check both the values and that
// nothing was sent twice.
struct ReviewEvents {
    std::vector<bool> states;
    ReviewEvents() {
        EventDispatcher::AddListener<EventKey::EventReviewLevel>(this, &ReviewEvents::On);
    }
    ~ReviewEvents() {
        EventDispatcher::RemoveListener<EventKey::EventReviewLevel>(this, &ReviewEvents::On);
    }
    void On(const EventKey::EventReviewLevel& e) { states.push_back(e.Status); }
};

// A camera alone in a scene on a screen of the given pixels, one frame run so it has fitted.
struct CameraScene {
    platform::Harness harness;
    platform::Camera* cam = nullptr;
    CameraInGame* camera = nullptr;

    // Runs no frame itself: a test can read the state right after creation, then calls
    // RunFrames(1) to get the fitted size. The screen size and the base size are both set before
    // CameraInGame is added, because the fit works from them.
    CameraScene(int width, int height, float baseSize) {
        platform::Screen::SetSize(width, height);
        platform::Object* o = harness.scene().Create("Main Camera");
        o->transform().localPosition = {0, 0, -10};
        cam = o->AddComponent<platform::Camera>();
        cam->orthographicSize = baseSize;
        camera = o->AddComponent<CameraInGame>();
        camera->cam = cam;
    }
};

TEST(CameraInGame, NarrowScreensGrowTheBaseSizeToShowTheLeastWidth) {
    struct Case {
        int width, height;
        float size;
        bool raised;
    };
    // The least half-width is 5 * 1080 / 1920 = 2.8125. At 1080x2400 the aspect is 0.45, so the
    // size must grow to 2.8125 / 0.45 = 6.25. At 3:4 the half-width is already 3.75 and the base
    // size stays.
    for (Case c : {Case{1080, 1920, 5, false},        // 9:16, half-width exactly 2.8125
                   Case{1080, 2400, 6.25f, true},     // 9:20
                   Case{1080, 2340, 6.09375f, true},  // 9:19.5
                   Case{1536, 2048, 5, false}}) {     // 3:4, wider than needed
        SizeEvents events;
        CameraScene s(c.width, c.height, 5);
        // The target size is static and still holds the previous case's value, 6.09375 before the
        // last one, so this also proves that a new camera overwrites it.
        EXPECT_FLOAT_EQ(CameraInGame::targetCameraSize, 5) << "set when created";
        s.harness.RunFrames(1);
        EXPECT_NEAR(s.cam->orthographicSize, c.size, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(s.camera->root_Size, c.size, 1e-5);
        EXPECT_NEAR(CameraInGame::targetCameraSize, c.size, 1e-5);
        EXPECT_EQ(CameraInGame::Ins.Get(), s.camera);
        if (c.raised) {
            ASSERT_EQ(events.sizes.size(), 1u);
            EXPECT_NEAR(events.sizes[0], c.size, 1e-5);
            // Exactly the least width is visible on each side.
            EXPECT_NEAR(s.cam->WorldRect().width * 0.5f, 2.8125f, 1e-4);
        } else {
            // A screen that needs no growth must stay silent: listeners hear only about a real
            // change.
            EXPECT_TRUE(events.sizes.empty());
        }
    }
}

// The timeline is one second of waiting, one second out to 11 and half a second back. The checks
// fall at 0.9 s (waiting), 1.5 s (about 5.5), 2.05 s (just turned back) and 2.55 s (home).
TEST(CameraInGame, MoveBackWaitsPansOutAndComesBackTwiceAsFast) {
    CameraScene s(1080, 2400, 5);
    s.harness.RunFrames(1);
    int calls = 0;
    s.camera->CameraMoveBack({11, 0, -10}, [&]() { ++calls; });
    auto x = [&]() { return s.camera->transform().GetPosition().x; };
    s.harness.RunFor(0.9);
    EXPECT_NEAR(x(), 0, 1e-4) << "still waiting its real-time second";
    s.harness.RunFor(0.6);  // half-way out
    EXPECT_NEAR(x(), 5.5f, 0.5f);
    s.harness.RunFor(0.55);  // out at 11, back for a little
    EXPECT_GT(x(), 9);
    // The callback belongs to the return, so reaching the far end must not run it.
    EXPECT_EQ(calls, 0);
    s.harness.RunFor(0.5);
    EXPECT_NEAR(x(), 0, 1e-4);
    EXPECT_EQ(calls, 1);
    s.harness.RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST(CameraInGame, ZoomMoreAndResetWorkFromTheFittedSize) {
    SizeEvents events;
    CameraScene s(1080, 2400, 5);
    s.harness.RunFrames(1);
    // The factor multiplies the fitted size, not the base one: 6.25 * 1.5 = 9.375, where the base
    // size would give 7.5. The zoom and the slide below run together without cancelling each
    // other.
    s.camera->Zoom(1.5f);
    int arrived = 0;
    s.camera->CameraMoveMore(5.5f, 1, [&]() { ++arrived; });
    s.harness.RunFor(0.4);
    EXPECT_GT(s.cam->orthographicSize, 6.25f);
    EXPECT_LT(s.cam->orthographicSize, 9.375f);
    s.harness.RunFor(0.5);
    EXPECT_NEAR(s.cam->orthographicSize, 9.375f, 1e-4);
    s.harness.RunFor(0.3);
    EXPECT_NEAR(s.camera->transform().GetPosition().x, 5.5f, 1e-4);
    EXPECT_EQ(arrived, 1);

    // A new slide replaces the running one: only the second callback runs.
    int first = 0, second = 0;
    s.camera->CameraMoveMore(5.5f, 1, [&]() { ++first; });
    s.harness.RunFor(0.5);
    s.camera->CameraMoveMore(1, 0.5f, [&]() { ++second; });
    s.harness.RunFor(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // Drops what the fit reported, so the count below covers SetupDefault alone.
    events.sizes.clear();
    // No frame runs before the checks, so the position and size must be restored at once, not by
    // an animation.
    s.camera->SetupDefault();
    EXPECT_NEAR(s.camera->transform().GetPosition().x, 0, 1e-4);
    EXPECT_NEAR(s.cam->orthographicSize, 6.25f, 1e-4);
    ASSERT_EQ(events.sizes.size(), 1u);
    EXPECT_NEAR(events.sizes[0], 6.25f, 1e-4);
}

TEST(CameraInGame, TargetZoomCentresTheCameraWithItsOffset) {
    CameraScene s(1080, 1920, 5);
    s.harness.RunFrames(1);
    s.camera->vecterDelta = {0, 1.5f, 7};
    // The Vector3 argument picks the overload that goes to a point. The offset is added in x and
    // y, giving -7 + 1.5 = -5.5, while the offset's z of 7 must have no effect.
    s.camera->Zoom(platform::Vector3(21.5f, -7, 0));
    s.harness.RunFor(1);
    platform::Vector3 p = s.camera->transform().GetPosition();
    EXPECT_NEAR(p.x, 21.5f, 1e-4);
    EXPECT_NEAR(p.y, -5.5f, 1e-4);
    EXPECT_NEAR(p.z, -10, 1e-4) << "z is the camera's own";
    EXPECT_NEAR(s.cam->orthographicSize, 3, 1e-4);
}

// The controller's review through a level scene with its camera: out to the target, back,
// the hero waiting meanwhile.
TEST(CameraInGame, ReviewPansToTheLevelsFarEndAndBack) {
    std::string small = TowerOf({FloorOf({Piece(E_Bua, 1)})});
    std::string tall5 =
        TowerOf({FloorOf({}), FloorOf({}), FloorOf({}), FloorOf({}), FloorOf({Piece(E_Bua, 1)})});
    std::string tall6 = TowerOf({FloorOf({}), FloorOf({}), FloorOf({}), FloorOf({}), FloorOf({}),
                                 FloorOf({Piece(E_Bua, 1)})});
    struct Case {
        std::string towers, boss;
        platform::Vector3 far;  // the review's target; (0, 0, -10) for none
    };
    // Without a boss the far end is one step of 5.5 for each tower after the first. With a boss it
    // is 5.5 per tower plus 5, so three towers give 16.5 + 5 = 21.5. Height matters only from the
    // sixth floor: five floors need no review.
    for (const Case& c :
         {Case{tall5, "", {0, 0, -10}}, Case{tall6, "", {0, 5.5f, -10}},
          Case{small + "," + small + "," + small, Piece(E_DauTrau, 60), {21.5f, 0, -10}},
          Case{small, Piece(E_DauTrau, 60), {10.5f, 0, -10}},
          Case{small + "," + small, "", {5.5f, 0, -10}}}) {
        LevelScene s;
        platform::Screen::SetSize(1080, 1920);
        // Must exist before Play, since the hero is already in HELLO when Play returns.
        ReviewEvents review;
        s.AddCamera();
        s.Override(2, LevelJson(10, c.towers, c.boss));
        s.Play(2);
        bool reviews = c.far.x != 0 || c.far.y != 0;
        if (!reviews) {
            EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::IDLE);
            EXPECT_TRUE(review.states.empty());
            continue;
        }
        EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::HELLO);
        platform::Vector3 furthest = s.camera->transform().GetPosition();
        bool back = s.harness.RunUntil(
            [&]() {
                platform::Vector3 p = s.camera->transform().GetPosition();
                // Each case pans along one axis only, so the sum x + y is enough to find the
                // furthest point.
                if (p.x + p.y > furthest.x + furthest.y) furthest = p;
                return s.Hero()->STTHero() == HeroMain::Status::IDLE;
            },
            6);
        ASSERT_TRUE(back);
        // The position is sampled while frames run and can miss the exact turning point, hence the
        // wide tolerance. The stored target is checked exactly at the end.
        EXPECT_NEAR(furthest.x, c.far.x, 0.2f);
        EXPECT_NEAR(furthest.y, c.far.y, 0.2f);
        platform::Vector3 p = s.camera->transform().GetPosition();
        EXPECT_NEAR(p.x, 0, 1e-4);
        EXPECT_NEAR(p.y, 0, 1e-4);
        EXPECT_NEAR(p.z, -10, 1e-4);
        EXPECT_EQ(review.states, (std::vector<bool>{true, false}));
        EXPECT_NEAR(s.manager->LastReviewTarget().x, c.far.x, 1e-4);
    }
}

// The far end of the review shows the last tower whole: the numbers over the pieces on its
// right side stay on a tall phone's screen.
TEST(CameraInGame, TheReviewsFarEndKeepsTheLastTowersNumbersOnScreen) {
    std::string small = TowerOf({FloorOf({Piece(E_Bua, 1)})});
    // The four-digit 2000 makes a wide label, the one most likely to run off the right edge.
    std::string last = TowerOf({FloorOf({Piece(E_Bua, 9)}), FloorOf({Piece(E_Bua, 2000)})});
    for (auto [w, hgt] : {std::pair{540, 1170}, std::pair{540, 960}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(fmt::format("{}x{}", w, hgt));
        LevelScene s;
        platform::Screen::SetSize(w, hgt);
        s.AddCamera();
        s.Override(2, LevelJson(10, small + "," + last));
        s.Play(2);
        platform::Camera* view = s.camera->GetComponent<platform::Camera>();
        ASSERT_NE(view, nullptr);
        std::vector<platform::TextRenderer*> numbers;
        s.manager->LstTowerEnemy().back()->gameObject()->GetComponentsInChildren(numbers);
        ASSERT_FALSE(numbers.empty());
        // Starts below the camera's resting x of 0, so the first sample is always taken.
        float furthest = -1, rightOfNumbers = 0;
        bool back = s.harness.RunUntil(
            [&]() {
                float x = s.camera->transform().GetPosition().x;
                if (x > furthest) {
                    furthest = x;
                    // Measured afresh at each new furthest point, so the result belongs to that
                    // camera position and not to an earlier frame.
                    rightOfNumbers = -1e9f;
                    for (platform::TextRenderer* n : numbers)
                        rightOfNumbers = std::max(rightOfNumbers, n->Bounds().xMax());
                }
                return s.Hero()->STTHero() == HeroMain::Status::IDLE;
            },
            6);
        ASSERT_TRUE(back);
        EXPECT_GE(furthest, 5.5f - 1e-4f) << "at least as far as the towers' step";
        // The right edge is the camera's x plus half the view's width, and orthographicSize is
        // half the height: size 10 at 9:16 would add 5.625.
        float viewRight = furthest + view->orthographicSize * view->aspect();
        EXPECT_LE(rightOfNumbers, viewRight);
    }
}

TEST(CameraInGame, ClearingATowerSlidesTheCameraToTheNextOne) {
    LevelScene s;
    platform::Screen::SetSize(1080, 1920);
    s.AddCamera();
    std::string small = TowerOf({FloorOf({Piece(E_Bua, 1)})});
    s.Override(2, LevelJson(10, small + "," + small + "," + small));
    s.Play(2);
    // Three towers start a review, so it has to finish before the hero can be dropped.
    ASSERT_TRUE(s.Settle());
    auto cameraX = [&]() { return s.camera->transform().GetPosition().x; };
    // Only the first two of the three towers have a next one to slide to, at 5.5 and then 11.
    for (int tower = 0; tower < 2; ++tower) {
        float next = 5.5f * static_cast<float>(tower + 1);
        s.DropOn(s.Floor(tower + 1, 0));  // tower 0 is the hero's own
        // The slide takes a second; the hero waits until the camera has arrived.
        ASSERT_TRUE(s.harness.RunUntil(
            [&]() {
                // Both conditions are needed: the hero may still be idle before the slide begins,
                // and the camera may arrive before he is free for the next drop.
                return cameraX() >= next - 1e-4f && s.Hero()->STTHero() == HeroMain::Status::IDLE;
            },
            3))
            << tower;
        EXPECT_NEAR(cameraX(), next, 1e-4);
    }
    // The last tower ends the level; the camera stays where it is.
    s.DropOn(s.Floor(3, 0));
    ASSERT_TRUE(
        s.harness.RunUntil([&]() { return s.Hero()->STTHero() == HeroMain::Status::WIN; }, 3));
    EXPECT_NEAR(cameraX(), 11, 1e-4);
}

}  // namespace
