// In a level the coin and key counters stand under the HUD's right column, where a panel in the
// middle of a portrait screen runs under them: the victory screen, the defeat screen and the
// weapon bag lift them to their home places while they show, at every window shape, and put
// them back when they close.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "HudFixture.h"
#include "level_screens/LosePanel.h"
#include "level_screens/VictoryPanel.h"
#include "meta/settings/RatePanel.h"
#include "platform/render/Screen.h"
#include "platform/screen/Canvas.h"

namespace {

struct PanelCase {
    const char* name;
    std::function<FrameBase*(FrameManager&)> push;
};

TEST(PanelCounters, APanelNeverStandsUnderTheCountersAndGivesThemBackWhenItCloses) {
    const PanelCase panels[] = {
        {"victory", [](FrameManager& f) -> FrameBase* { return f.Push<VictoryPanel>(); }},
        {"defeat", [](FrameManager& f) -> FrameBase* { return f.Push<LosePanel>(); }},
        {"bag", [](FrameManager& f) -> FrameBase* { return f.Push<BagPanel>(); }},
        {"rating", [](FrameManager& f) -> FrameBase* { return f.Push<RatePanel>(); }},
    };
    const platform::Vector2 screens[] = {{1080, 1920}, {540, 960}, {1280, 720}};
    for (const PanelCase& c : panels) {
        for (platform::Vector2 size : screens) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", c.name, size.x, size.y));
            platform::LogCapture quiet;
            HudScene s(6);
            platform::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
            VictoryPanel::Register();
            LosePanel::Register();
            RatePanel::Register();
            auto* frames = s.harness.engine().FindFirstObjectOfType<FrameManager>();
            frames->AddFrameTemplate(VictoryPanel::TEMPLATE_NAME);
            frames->AddFrameTemplate(LosePanel::TEMPLATE_NAME);
            frames->AddFrameTemplate(RatePanel::TEMPLATE_NAME);
            s.Play(6);
            auto* counters = s.harness.engine().FindFirstObjectOfType<CollectionController>();
            CollectionController::TurnOnCounters(false);  // where a level puts them
            s.harness.RunFrames(1);

            FrameBase* panel = c.push(*frames);
            ASSERT_NE(panel, nullptr);
            s.harness.RunFor(1);  // opened
            platform::Canvas::ForceUpdateCanvases();
            auto* body = panel->transform().Find("Panel");
            ASSERT_NE(body, nullptr);
            platform::Rect board = platform::RectTransform::Of(body->gameObject())->ScreenRect();
            for (auto* counter :
                 {counters->coinAmount.Get(counters), counters->keyAmount.Get(counters)})
                EXPECT_FALSE(counter->ScreenRect().Overlaps(board));

            panel->Hide(nullptr, true);
            s.harness.RunFrames(1);
            EXPECT_EQ(counters->coinAmount.Get(counters)->anchoredPosition(), counters->posGame);
            EXPECT_EQ(counters->keyAmount.Get(counters)->anchoredPosition(), counters->posGameKey);
        }
    }
}

// The rating prompt opens over the victory screen on some levels: closing the prompt must not
// put the counters back onto the victory screen still showing under it.
TEST(PanelCounters, APromptOverAPanelLeavesTheCountersWhereThePanelPutThem) {
    platform::LogCapture quiet;
    HudScene s(6);
    platform::Screen::SetSize(540, 960);
    VictoryPanel::Register();
    RatePanel::Register();
    auto* frames = s.harness.engine().FindFirstObjectOfType<FrameManager>();
    frames->AddFrameTemplate(VictoryPanel::TEMPLATE_NAME);
    frames->AddFrameTemplate(RatePanel::TEMPLATE_NAME);
    s.Play(6);
    CollectionController::TurnOnCounters(false);
    s.harness.RunFrames(1);

    FrameBase* victory = frames->Push<VictoryPanel>();
    ASSERT_NE(victory, nullptr);
    s.harness.RunFor(1);
    FrameBase* prompt = frames->Push<RatePanel>();
    ASSERT_NE(prompt, nullptr);
    s.harness.RunFor(1);
    prompt->Hide(nullptr, true);
    s.harness.RunFrames(1);
    EXPECT_TRUE(CollectionController::CountersAtHome()) << "back on the victory screen's panel";
    victory->Hide(nullptr, true);
    s.harness.RunFrames(1);
    EXPECT_FALSE(CollectionController::CountersAtHome());
}

}  // namespace
