// A drawn figure allocates nothing per frame once steady: advanced, posed, its ghost trail
// recorded and faded, drawn in the world and inside a canvas, its pictures looked up, while
// its animation switches attachments and raises events.
#include <gtest/gtest.h>

#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/RectTransform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/SkeletonRenderer.h"

#include "support/CountingAllocator.h"

using alloc_count::allocations;
using alloc_count::counting;

using namespace platform;

namespace {

TEST(DrawnFigureSteadyFrameTest, SteadyFrameAllocatesNothing) {
    Harness h;
    // The list is built and handed over as a window has it.
    static_cast<NullBackend&>(RenderSystem::Get().backend()).showsFrames = true;
    Object* cam = h.scene().Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 1, -10};
    cam->AddComponent<Camera>()->orthographicSize = 2;

    // In the world: attacking (the effect slot shows and hides its pictures, "hit" fires),
    // running to and fro with its ghost trail on.
    Object* hero = h.scene().Create("hero");
    auto* figure = hero->AddComponent<SkeletonAnimation>();
    figure->skeletonName = "demo_hero";
    figure->initialSkin = "Skin_1";
    figure->ghost.SetEnabled(true);
    hero->AddComponent<SkeletonRenderer>();
    int hits = 0;
    figure->SetAnimation(0, "attack", true).SetEvent([&](TrackEntry, const SkeletonEvent&) {
        ++hits;
    });

    // In a canvas, faded by its group.
    Object* canvas = h.scene().Create("canvas");
    canvas->AddComponent<Canvas>();
    Object* panel = canvas->CreateChild("panel");
    RectTransform::Of(panel)->SetSizeDelta({300, 400});
    panel->AddComponent<CanvasGroup>()->alpha = 0.8f;
    Object* shown = panel->CreateChild("figure");
    RectTransform::Of(shown)->Stretch();
    auto* onScreen = shown->AddComponent<SkeletonAnimation>();
    onScreen->skeletonName = "demo_hero";
    onScreen->initialAnimation = "run";
    onScreen->ghost.SetEnabled(true);
    shown->AddComponent<SkeletonGraphic>()->sizing = SkeletonGraphic::Sizing::Fit;

    auto frame = [&](int i) {
        hero->transform().localPosition.x = (i % 40) * 0.02f;
        h.RunFrames(1);
    };
    int i = 0;
    for (; i < 240; ++i)
        frame(i);  // every picture seen, every buffer at its steady size
    ASSERT_GT(RenderSystem::Get().lastFrame().size(), 20u) << "both figures and ghosts drawn";
    int hitsBefore = hits;

    allocations = 0;
    counting = true;
    for (int end = i + 120; i < end; ++i)
        frame(i);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(hits, hitsBefore) << "the animation kept raising its events";
}

}  // namespace
