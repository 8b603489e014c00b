// The home screen's entrance pieces: where a sliding piece hides (a vertical flip goes twice
// as far), how it comes back, and the entrance as a whole when it is cut short.

#include <gtest/gtest.h>

#include <string>

#include "meta/home/HomeEffectManager.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"
#include "ui/kit/ScreenKit.h"

namespace {

using platform::Object;
using platform::RectTransform;
using platform::Vector2;

RectTransform* Piece(Object* parent, const std::string& name, Vector2 position) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition(position);
    return rt;
}

TEST(HomeEffectMove, AVerticalFlipHidesTwiceAsFarMirrored) {
    struct Case {
        bool flipX, flipY;
        Vector2 hidden;
    };
    const Case cases[] = {
        {false, false, {150, -200}},
        {true, false, {-150, -200}},
        {false, true, {150, 400}},
        {true, true, {-150, 400}},
    };
    platform::Harness h;
    Object* canvas = ScreenKit::AddCanvas(h.scene(), "Canvas", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        RectTransform* rt = Piece(canvas, "Piece", {150, -200});
        auto* move = rt->gameObject()->AddComponent<HomeEffectMove>();
        move->RecordRest();
        move->flipX = c.flipX;
        move->flipY = c.flipY;
        move->Hide();
        EXPECT_EQ(rt->anchoredPosition(), c.hidden);
    }
}

TEST(HomeEffectMove, ShowSlidesBackAtItsSpeedInAStraightLine) {
    platform::Harness h;
    Object* canvas = ScreenKit::AddCanvas(h.scene(), "Canvas", 0);
    RectTransform* rt = Piece(canvas, "Piece", {0, -200});
    auto* move = rt->gameObject()->AddComponent<HomeEffectMove>();
    move->RecordRest();
    move->flipY = true;  // hidden at y 400: 600 units from rest
    move->speed = 600;
    move->Show();
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 400));
    h.RunFor(0.5);
    EXPECT_NEAR(rt->anchoredPosition().y, 100, 15);
    h.RunFor(0.6);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -200));
}

TEST(HomeEffectManager, AnEntranceCutShortLeavesEveryPieceHidden) {
    platform::Harness h;
    Object* canvas = ScreenKit::AddCanvas(h.scene(), "Canvas", 0);
    Object* root = Piece(canvas, "Home", {})->gameObject();
    auto* effects = root->AddComponent<HomeEffectManager>();
    Piece(root, "Banner", {0, 0})->gameObject()->AddComponent<HomeEffectRotation>();
    effects->banner = platform::ChildRef<HomeEffectRotation>("Banner");
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Castle " + std::to_string(i);
        Piece(root, name, {i * 120.f, 0})->gameObject()->AddComponent<HomeEffectScale>();
        effects->lstCastleUI.emplace_back(name);
    }
    RectTransform* side = Piece(root, "Side", {150, 0});
    side->gameObject()->AddComponent<HomeEffectMove>()->RecordRest();
    side->gameObject()->GetComponent<HomeEffectMove>()->flipX = true;
    effects->lstHomeMove.emplace_back("Side");

    effects->Show();
    h.RunFrames(2);
    effects->Hide();  // covered before the last castle picture came
    h.RunFor(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(root->transform().Find("Castle " + std::to_string(i))->localScale.x, 0) << i;
    EXPECT_EQ(side->anchoredPosition(), Vector2(-150, 0));
    EXPECT_FLOAT_EQ(root->transform().Find("Banner")->localScale.x, 0);

    effects->Show();
    h.RunFor(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(root->transform().Find("Castle " + std::to_string(i))->localScale.x, 1)
            << i;
    EXPECT_EQ(side->anchoredPosition(), Vector2(150, 0));
    EXPECT_FLOAT_EQ(root->transform().Find("Banner")->localScale.x, 1);
}

}  // namespace
