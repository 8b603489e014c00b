// Pictures of the example frame half-way through its show transition and of a floating
// notice, drawn offscreen and written as PNG files (to $TOWERKIN_SHOTS when set, else to the
// test's own temporary folder), with checks on what is in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "UiFixture.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderSystem.h"
#include "support/Shots.h"
#include "ui/frames/ExampleFrame.h"
#include "ui/frames/FrameManager.h"
#include "ui/widgets/TextNotify.h"

namespace ui_test {
namespace {

const Color kCream = Color::FromHex(0xfff1d6);

class ScreenshotTest : public UiFixture {
protected:
    FrameCapture Shoot(const std::string& name) { return shots::Shoot("towerkin_ui_shots", name); }
    // The lowest and highest pixel of the column at x near `c` (y0 > y1 when there is none).
    static void Extent(const FrameCapture& shot, int x, Color c, int& y0, int& y1) {
        y0 = shot.height();
        y1 = -1;
        for (int y = 0; y < shot.height(); ++y)
            if (shot.IsNear(x, y, c, 0.08f)) {
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    static int CountLit(const FrameCapture& shot, int x0, int x1, int y0, int y1, Color c) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += shot.IsNear(x, y, c, 0.2f);
        return n;
    }
};

TEST_F(ScreenshotTest, ExampleFrameHalfWayThroughItsShowTransition) {
    ExampleFrame::Register();
    FrameManager* manager = Child("frames", FillParent())->AddComponent<FrameManager>();
    ASSERT_TRUE(manager->AddFrameTemplate(ExampleFrame::TEMPLATE_NAME));
    ExampleFrame* frame = manager->Push<ExampleFrame>();
    ASSERT_NE(frame, nullptr);

    h_.RunFor(ExampleFrame::SHOW_TIME / 2);
    FrameCapture half = Shoot("example_frame_half_shown.png");
    h_.RunFor(ExampleFrame::SHOW_TIME);
    FrameCapture full = Shoot("example_frame_shown.png");

    // The paper of the panel down the middle column: 876 units tall when open (438 pixels),
    // its centre 40 units (20 pixels) above the screen's.
    int halfLow, halfHigh, fullLow, fullHigh;
    Extent(half, 270, kCream, halfLow, halfHigh);
    Extent(full, 270, kCream, fullLow, fullHigh);
    EXPECT_NEAR(fullLow, 500 - 219, 3);
    EXPECT_NEAR(fullHigh, 500 + 219, 3);
    EXPECT_GT(halfHigh - halfLow, 100) << "on its way in";
    EXPECT_LT(halfHigh - halfLow, fullHigh - fullLow - 50) << "still smaller than open";
    EXPECT_LT(halfLow + halfHigh, fullLow + fullHigh - 100) << "still rising from below";
    EXPECT_TRUE(full.IsNear(30, 30, Color::Black(), 0.12f)) << "the screen is dimmed";
    if (Fonts::Available()) {
        // "Opened once" in ink, 40 units below the panel's centre: around y 480 + 20 - 20.
        EXPECT_GT(CountLit(full, 170, 370, 455, 505, Color::FromHex(0x2b2233)), 100);
    }
}

TEST_F(ScreenshotTest, TheFloatingNoticeRisesOverTheScreen) {
    if (!Fonts::Available()) GTEST_SKIP() << "no font file on this machine";
    ImageAt(canvas_, "background", FillParent(), Color::FromHex(0x8fd3ff));
    Object* host = Child("notice host", At({0, 0}, {1000, 200}));
    auto* notify = host->AddComponent<TextNotify>();
    notify->hightMore = 400;
    notify->timeDisapear = 1.5f;
    Text* label = Label(host, "Notify");
    label->fontSize = 72;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAlign::MiddleCenter;
    label->color = Color::FromHex(0xffe58a);
    label->outlineWidth = 5;
    label->outlineColor = Color::FromHex(0x2b2233);
    h_.RunFrames(1);
    notify->Show("Ads appear error");
    notify->Show("Not Enough!!");
    h_.RunFor(0.4);
    FrameCapture shot = Shoot("text_notify.png");

    const float y = 480 + label->rectTransform()->anchoredPosition().y * 0.5f;
    EXPECT_GT(y, 540) << "risen well above its start";
    const Color gold = Color::FromHex(0xffe58a);
    EXPECT_GT(CountLit(shot, 100, 440, static_cast<int>(y) - 25, static_cast<int>(y) + 25, gold),
              300)
        << "the letters are there";
    EXPECT_EQ(CountLit(shot, 100, 440, 455, 505, gold), 0) << "nothing left at the start";
}

}  // namespace
}  // namespace ui_test
