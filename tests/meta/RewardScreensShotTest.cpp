// Pictures of the reward screens for a developer to look at (written to $TOWERKIN_SHOTS or the
// temporary folder "towerkin_reward_shots"): each screen on a tall phone, a small phone and a
// wide window, the wheel mid-spin, the cards covered and after three picks, and the badges
// lit and dark. Each picture must hold something; the screen's parts must be on it.

#include <fmt/format.h>

#include "meta/RewardScreenFixture.h"
#include "meta/collection/RewardScreenLook.h"
#include "meta/daily/DailyFrame.h"
#include "meta/lucky/LuckyPrizeFrame.h"
#include "meta/quests/QuestFrame.h"
#include "meta/spin/SpinFrame.h"
#include "platform/screen/Text.h"
#include "support/Shots.h"

namespace {

constexpr const char* FOLDER = "towerkin_reward_shots";

class RewardShots : public RewardScreenFixture {
protected:
    // The element lies on the screen, whole.
    static void OnScreen(platform::Object* element) {
        platform::Rect r = element->GetComponent<platform::RectTransform>()->ScreenRect();
        EXPECT_GE(r.xMin(), -1) << element->name;
        EXPECT_GE(r.yMin(), -1) << element->name;
        EXPECT_LE(r.xMax(), platform::Screen::width() + 1) << element->name;
        EXPECT_LE(r.yMax(), platform::Screen::height() + 1) << element->name;
    }
    // The title's letters stay on the ribbon's red face (the middle 680 of its 860) and clear
    // of the close button on the panel's corner.
    static void TitleOnItsRibbon(platform::Object* panel) {
        using platform::Rect;
        using platform::RectTransform;
        platform::Transform& p = panel->transform();
        auto* title = p.Find("Title")->gameObject()->GetComponent<platform::Text>();
        Rect letters;
        ASSERT_TRUE(title->rectTransform()->ScreenRectOf(title->TextBounds(), letters));
        Rect ribbon = p.Find("Ribbon")->gameObject()->GetComponent<RectTransform>()->ScreenRect();
        float tail = ribbon.width * 90 / 860;
        EXPECT_GE(letters.xMin(), ribbon.xMin() + tail) << title->text();
        EXPECT_LE(letters.xMax(), ribbon.xMax() - tail) << title->text();
        Rect close = p.Find("Close")->gameObject()->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_LT(letters.xMax(), close.xMin()) << title->text();
    }
    template <class F>
    void ShootAtEverySize(const char* name, F* frame) {
        for (auto [w, hgt] : {std::pair{1080, 1920}, std::pair{540, 960}, std::pair{1280, 720}}) {
            SCOPED_TRACE(fmt::format("{} {}x{}", name, w, hgt));
            platform::Screen::SetSize(w, hgt);
            h.RunFrames(2);
            OnScreen(frame->gameObject()->transform().Find("Panel/Close")->gameObject());
            TitleOnItsRibbon(frame->gameObject()->transform().Find("Panel")->gameObject());
            shots::Shoot(FOLDER, fmt::format("{}_{}x{}.png", name, w, hgt));
        }
        platform::Screen::SetSize(540, 960);
        frame->Hide(nullptr, true);
        h.RunFrames(1);
    }
};

TEST_F(RewardShots, EachScreenAtThreeSizes) {
    Player().QuestMSave.LstQuestDay[0].Amount = 1;  // one quest to claim
    ShootAtEverySize("daily", Open<DailyFrame>());
    ShootAtEverySize("quests", Open<QuestFrame>());
    QuestFrame* quests = Open<QuestFrame>();
    quests->ShowAchievements();
    ShootAtEverySize("quests_achievements", quests);
    ShootAtEverySize("spin", Open<SpinFrame>());
    Player().GetItemSaveByItemId(ItemID::KEY).SetAmount(3);
    ShootAtEverySize("lucky", Open<LuckyPrizeFrame>());
}

TEST_F(RewardShots, TheWheelMidSpinAndTheCardsInPlay) {
    Player().SpinSave.str_timeStart = "2024-03-05T13:00:00";
    SpinFrame* spin = Open<SpinFrame>();
    spin->OnFreeSpin();
    h.RunFor(1.5);
    shots::Shoot(FOLDER, "spin_turning.png");
    spin->Hide(nullptr, true);

    Player().GetItemSaveByItemId(ItemID::KEY).SetAmount(3);
    LuckyPrizeFrame* lucky = Open<LuckyPrizeFrame>();
    lucky->OnPlay();
    h.RunFor(0.6);
    shots::Shoot(FOLDER, "lucky_gathering.png");
    h.RunFor(1.6);
    shots::Shoot(FOLDER, "lucky_covered.png");
    for (int k : {0, 4, 8})
        lucky->View(k)->OnClick();
    Land();
    shots::Shoot(FOLDER, "lucky_three_picks.png");
}

TEST_F(RewardShots, TheBadgesLitAndDark) {
    for (bool lit : {true, false}) {
        platform::Object* strip = canvas->CreateChild("Badges");
        platform::RectTransform::Of(strip)->Stretch();
        for (int i = 0; i < 4; ++i) {
            platform::Button* button = ScreenKit::AddPictureButton(
                strip, fmt::format("Button{}", i), "sprites/ui/button_round_yellow",
                "sprites/ui/icon_gift", {200, 200}, {0.5f, 0.5f},
                {-330 + 220 * static_cast<float>(i), 0}, nullptr);
            RewardScreenLook::AddBadge(button->gameObject())->SetActive(lit);
        }
        h.RunFrames(2);
        shots::Shoot(FOLDER, lit ? "badges_lit.png" : "badges_dark.png");
        platform::Object::DestroyImmediate(strip);
    }
}

}  // namespace
