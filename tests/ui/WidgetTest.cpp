// Widgets: the show-by-index switch, the counting number, the floating notice, the blinking
// label, the progress bar, the countdown clock, the banner-safe area and the round layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/render/Screen.h"
#include "platform/render/TextRenderer.h"
#include "platform/screen/Image.h"
#include "services/ads/GameAds.h"
#include "ui/widgets/Barprocess.h"
#include "ui/widgets/CountDown.h"
#include "ui/widgets/DisplayObjects.h"
#include "ui/widgets/FixUIBanner.h"
#include "ui/widgets/RoundLayoutGroup.h"
#include "ui/widgets/TextNotify.h"
#include "ui/widgets/TextNumber.h"
#include "ui/widgets/TextUIFlash.h"

namespace ui_test {
namespace {

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, DisplayObjectsShowsTheObjectsByIndex) {
    struct Case {
        std::vector<int> indexs;
        std::vector<bool> shown;
    };
    // A lone -1 shows everything, but next to another index it has no effect, so {-1, 1} shows
    // just object 1. Indexes outside the list, such as -2 and 5, match nothing. The cases run in
    // turn on the same component, so they also check that Active hides what the previous case had
    // shown: the empty list comes right after all three were visible.
    const Case cases[] = {
        {{0}, {true, false, false}},   {{-1}, {true, true, true}},
        {{}, {false, false, false}},   {{-2}, {false, false, false}},
        {{0, 2}, {true, false, true}}, {{-1, 1}, {false, true, false}},
        {{5}, {false, false, false}},
    };
    Object* group = Child("group");
    auto* display = group->AddComponent<DisplayObjects>();
    for (int i = 0; i < 3; ++i) {
        Child(group, "item" + std::to_string(i));
        // The entries are names of children, so they must match the names given on the line
        // before.
        display->lstObj.emplace_back("item" + std::to_string(i));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.indexs));
        display->Active(c.indexs);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(display->CheckActiveByIndex(i), c.shown[i]) << "object " << i;
    }
    display->ActiveAll(true);
    EXPECT_TRUE(display->CheckActiveByIndex(2));
    group->SetActive(false);
    EXPECT_FALSE(display->CheckActiveByIndex(2)) << "its parents count";
    // Index 3 is one past the last object and has to give false instead of reading beyond the
    // list.
    EXPECT_FALSE(display->CheckActiveByIndex(3));
}

class TextNumberTest : public UiFixture {
protected:
    // The base SetUp runs first because it makes the canvas. The piece itself stands in the scene
    // outside that canvas, as its label is a TextRenderer and not a screen Text.
    void SetUp() override {
        UiFixture::SetUp();
        Object* piece = h_.scene().Create("piece");
        number_ = piece->AddComponent<TextNumber>();
        // The label is found by this name among the children. The child is made after the
        // component was added, so the lookup has to happen later than AddComponent.
        number_->txtNumber = "Number";
        label_ = piece->CreateChild("Number")->AddComponent<TextRenderer>();
    }
    TextNumber* number_ = nullptr;
    TextRenderer* label_ = nullptr;
};

TEST_F(TextNumberTest, GroupsThousandsWithCommas) {
    // The last value is the smallest int. It is written as a subtraction because 2147483648 does
    // not fit an int literal, and it matters because negating it overflows, so a formatter must
    // not simply flip the sign first.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1234, "1,234"},
        {-56789, "-56,789"},
        {1000000, "1,000,000"},
        {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases) {
        // The longest result, "-2,147,483,648", has 14 characters, so 16 leaves room for a
        // terminator.
        char buffer[16];
        EXPECT_EQ(TextNumber::FormatGrouped(value, buffer), text);
    }
}

TEST_F(TextNumberTest, ShowsDirectlyOrCountsToTheNumber) {
    int callbacks = 0;
    number_->Show(1234, false, 0, [&callbacks] { ++callbacks; });
    EXPECT_EQ(label_->text, "1,234");
    EXPECT_EQ(number_->cur_int, 1234);
    EXPECT_EQ(callbacks, 1);

    // The count starts from the number shown before, 1234, and not from zero, which is why the
    // midway value must lie between 1234 and 2000.
    number_->Show(2000, true, 0.5f, [&callbacks] { ++callbacks; });
    h_.RunFor(0.25);
    // Parsing works because the running count has no commas; std::stoi would stop at the first one
    // and turn "1,617" into 1.
    const int midway = std::stoi(label_->text);
    EXPECT_GT(midway, 1234);
    EXPECT_LT(midway, 2000);
    EXPECT_EQ(label_->text.find(','), std::string::npos) << "plain digits while counting";
    EXPECT_EQ(callbacks, 1);
    h_.RunFor(0.35);
    EXPECT_EQ(label_->text, "2000");
    EXPECT_EQ(number_->cur_int, 2000);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TextNumberTest, OnlyACountToZeroHidesTheLabel) {
    number_->Show(0, false, 0, nullptr);
    EXPECT_TRUE(label_->gameObject()->activeSelf());
    EXPECT_EQ(label_->text, "0");
    // Puts the number at 5 so that the following count has some way to go before it reaches zero
    // and hides the label.
    number_->Show(5, false, 0, nullptr);
    number_->Show(0, true, 0.2f, nullptr);
    h_.RunFor(0.3);
    EXPECT_EQ(label_->text, "0");
    EXPECT_FALSE(label_->gameObject()->activeSelf());
}

TEST_F(TextNumberTest, ANewNumberFirstCompletesARunningCount) {
    int counted = 0;
    number_->Show(100, true, 1, [&counted] { ++counted; });
    h_.RunFor(0.2);
    // This comes 0.2 s into a one-second count. The running count is completed first, callback
    // included, and then 7 is written. The 1.2 s that follow pass the old end time, so a tween
    // that was still alive would put 100 over the 7.
    number_->Show(7, false, 0, nullptr);
    EXPECT_EQ(counted, 1) << "the count's own callback still runs once";
    h_.RunFor(1.2);
    EXPECT_EQ(label_->text, "7") << "the newest number stays";
    EXPECT_EQ(number_->cur_int, 7);
    EXPECT_EQ(counted, 1);

    number_->Show(50, true, 1, nullptr);
    h_.RunFor(0.2);
    // Turning off differs from showing a new number: the count is stopped on its way from 7 to 50
    // and is not completed.
    number_->TurnOnOff(false);
    h_.RunFor(1.2);
    EXPECT_FALSE(label_->gameObject()->activeSelf());
    EXPECT_NE(number_->cur_int, 50) << "turned off, the count stopped where it was";

    number_->TurnOnOff(true);
    // The text overload has no value to keep, so cur_int falls to 0.
    number_->Show("MAX", nullptr);
    EXPECT_EQ(label_->text, "MAX");
    EXPECT_EQ(label_->sortingOrder, 1);
    EXPECT_EQ(number_->cur_int, 0);
}

// Sets up a notice that rises 300 units and goes away after 1 s; the times and heights checked in
// the tests follow from these two settings.
class TextNotifyTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Object* o = Child("notice host");
        notify_ = o->AddComponent<TextNotify>();
        notify_->hightMore = 300;
        notify_->timeDisapear = 1;
        label_ = Label(o, "Notify");
    }
    RectTransform* Notice() { return label_->rectTransform(); }
    TextNotify* notify_ = nullptr;
    Text* label_ = nullptr;
};

TEST_F(TextNotifyTest, IsHiddenUntilTheFirstNotice) {
    h_.RunFrames(1);
    EXPECT_FALSE(label_->gameObject()->activeSelf());
}

TEST_F(TextNotifyTest, ANoticeShownBeforeTheFirstFrameStays) {
    // The component hides its label when it starts. A notice can be asked for before that first
    // frame, and the start-up hiding must then leave it visible.
    TextNotify::Instance()->Show("Not Enough!!");
    h_.RunFrames(1);
    EXPECT_TRUE(label_->gameObject()->activeSelf());
}

TEST_F(TextNotifyTest, ANewNoticeReplacesTheOneOnScreenAndRisesAgain) {
    h_.RunFrames(1);
    notify_->Show("Not Enough!!");
    EXPECT_TRUE(label_->gameObject()->activeSelf());
    h_.RunFor(0.5);
    EXPECT_GT(Notice()->anchoredPosition().y, 50) << "rising";

    // The first notice is half over here and would end 0.5 s from now. The check after 0.7 s lies
    // past that end but before the new one's at 1 s, so a leftover hide from the first notice
    // would be seen. Another 0.4 s makes 1.1 s, when the new notice has reached 300 and gone.
    notify_->Show("Coming soon!");
    EXPECT_EQ(label_->text(), "Coming soon!");
    EXPECT_EQ(Notice()->anchoredPosition().y, 0) << "back at the start";
    h_.RunFor(0.7);
    EXPECT_TRUE(label_->gameObject()->activeSelf()) << "the first notice's end does not hide it";
    EXPECT_LT(Notice()->anchoredPosition().y, 300);
    h_.RunFor(0.4);
    EXPECT_NEAR(Notice()->anchoredPosition().y, 300, 0.01f);
    EXPECT_FALSE(label_->gameObject()->activeSelf());

    notify_->ShowDemo();
    EXPECT_EQ(label_->text(), "Show Demo");
    EXPECT_EQ(TextNotify::ADS_FAIL, "Ads appear error");
}

TEST_F(WidgetTest, TextUIFlashBlinksInItsColourUntilDisabled) {
    TextUIFlash* flash = nullptr;
    Text* label = nullptr;
    {
        // While the batch lives, new objects do not wake. The braces matter: the batch ends with
        // them, and by then the label, its colour and the settings of the flash are all in place.
        ActivationBatch batch;  // set up before it wakes and remembers the colour
        Object* o = Child("flash");
        label = Label(o, "Label");
        label->color = {1, 0.5f, 0, 1};
        flash = o->AddComponent<TextUIFlash>();
        flash->text = "Label";
        flash->timeDuration = 0.5f;
    }
    h_.RunFrames(1);
    float lowest = 1;
    bool cameBack = false;
    for (int i = 0; i < 60; ++i) {
        h_.RunFrames(1);
        lowest = std::min(lowest, label->color.a);
        // Full alpha counts only after the label has been almost invisible. Otherwise the opaque
        // first frames would already pass as coming back.
        if (lowest < 0.05f && label->color.a > 0.9f) cameBack = true;
        EXPECT_EQ(label->color.r, 1);
        EXPECT_EQ(label->color.g, 0.5f);
    }
    EXPECT_LT(lowest, 0.05f);
    EXPECT_TRUE(cameBack) << "back and forth";

    flash->SetEnabled(false);
    const float frozen = label->color.a;
    flash->SetEnabled(true);
    h_.RunFor(0.3);
    EXPECT_EQ(label->color.a, frozen) << "disabling stops the blinking for good";
}

TEST_F(WidgetTest, BarprocessCaptionsAmountOfTotalAndFills) {
    struct Case {
        int amount, total;
        const char* caption;
        float fill;
    };
    // The caption caps the amount at the total, so 7 of 5 reads "5/5", but it leaves a negative
    // amount as it is while the fill stops at 0. A total of 0 gives a full bar and must not lead
    // to a division by zero.
    const Case cases[] = {
        {3, 5, "3/5", 0.6f}, {7, 5, "5/5", 1}, {0, 4, "0/4", 0},
        {-2, 5, "-2/5", 0},  {0, 0, "0/0", 1},
    };
    Object* bar = Child("bar");
    auto* process = bar->AddComponent<Barprocess>();
    Text* caption = Label(bar, "Text");
    Image* fill = Child(bar, "Fill")->AddComponent<Image>();
    fill->type = ImageType::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Starts every case from the same half-full bar. None of the expected fills is 0.5, so a
        // Show that left the bar alone would fail.
        fill->fillAmount = 0.5f;
        process->Show(c.amount, c.total);
        EXPECT_EQ(caption->text(), c.caption);
        h_.RunFor(0.6);
        EXPECT_NEAR(fill->fillAmount, c.fill, 1e-4f);
    }
}

class CountDownTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Object* o = Child("clock");
        label_ = o->AddComponent<Text>();
        countDown_ = o->AddComponent<CountDown>();
    }
    Text* label_ = nullptr;
    CountDown* countDown_ = nullptr;
};

TEST_F(CountDownTest, CountsWholeSecondsDownAndEnds) {
    int ended = 0;
    // The fraction is dropped, leaving 3725 s = 1 x 3600 + 2 x 60 + 5, shown as 01:02:05.
    countDown_->Show(3725.8f, [&ended] { ++ended; });
    EXPECT_EQ(label_->text(), "01:02:05");
    h_.RunFor(2);
    EXPECT_EQ(label_->text(), "01:02:03");
    EXPECT_EQ(ended, 0);

    // Both callbacks raise the same counter, so the final 1 means that the replaced countdown ran
    // its callback neither when it was replaced nor later.
    countDown_->Show(3, [&ended] { ++ended; });
    EXPECT_EQ(label_->text(), "00:00:03");
    h_.RunFor(3.2);
    EXPECT_EQ(label_->text(), "00:00:00");
    EXPECT_EQ(ended, 1) << "the first countdown was replaced without ending";
}

TEST_F(CountDownTest, NothingToCountCompletesAtOnce) {
    // 0.5 has no whole second in it and counts as nothing, like zero and negative times. The
    // callback runs inside Show, and the clock reads zeros, not a negative time.
    for (float time : {0.f, 0.5f, -10.f}) {
        int ended = 0;
        countDown_->Show(time, [&ended] { ++ended; });
        EXPECT_EQ(ended, 1) << time;
        EXPECT_EQ(label_->text(), "00:00:00");
    }
}

TEST_F(CountDownTest, TheEndMayStartTheNextCountdown) {
    int rounds = 0;
    std::function<void()> again = [&] {
        // Show is called from inside the callback of the countdown that is just ending, so that
        // countdown must be done with its own state before it calls out. Rounds end at about 1, 2
        // and 3 s, and the third starts no other.
        if (++rounds < 3) countDown_->Show(1, again);
    };
    countDown_->Show(1, again);
    h_.RunFor(3.5);
    EXPECT_EQ(rounds, 3);
}

// The label is there for display; a missing one is logged, but the time still runs and the
// callback still comes.
TEST_F(CountDownTest, WithoutALabelItLogsAndStillEnds) {
    LogCapture log;
    auto* loose = Child("no label")->AddComponent<CountDown>();
    int ended = 0;
    loose->Show(1, [&ended] { ++ended; });
    h_.RunFor(1.2);
    EXPECT_TRUE(log.Contains("Fall: text or content == null"));
    EXPECT_EQ(ended, 1);
}

TEST_F(WidgetTest, FixUIBannerFillsItsParentAndKeepsDoingSo) {
    Child("ads")->AddComponent<GameAds>();
    Object* area = Child("safe area", At({100, 100}, {300, 300}));
    auto* fix = area->AddComponent<FixUIBanner>();
    auto* rt = area->GetComponent<RectTransform>();
    EXPECT_EQ(rt->anchorMin(), Vector2(0, 0)) << "the stand-in banner takes no room";
    EXPECT_EQ(rt->anchorMax(), Vector2(1, 1));
    EXPECT_NEAR(rt->offsetMin().x, 0, 1e-3f);
    EXPECT_NEAR(rt->offsetMin().y, 0, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().x, 0, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().y, 0, 1e-3f);
    EXPECT_EQ(fix->GetBannerHeightOnTop(), 0);
    EXPECT_EQ(fix->GetBannerHeightOnBottom(), 0);

    // Moves the anchors away by hand so that the next refresh can be seen: not yet after 0.5 s,
    // done after 1.1 s.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    h_.RunFor(0.5);
    EXPECT_EQ(rt->anchorMax(), Vector2(0.5f, 0.5f));
    h_.RunFor(0.6);
    EXPECT_EQ(rt->anchorMax(), Vector2(1, 1)) << "refreshed every second";

    area->SetActive(false);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Longer than one refresh period, so the centred anchors staying put shows that the timer
    // rests while the object is inactive.
    h_.RunFor(1.5);
    EXPECT_EQ(rt->anchorMax(), Vector2(0.5f, 0.5f)) << "inactive: no refresh";
    area->SetActive(true);
    EXPECT_EQ(rt->anchorMax(), Vector2(1, 1)) << "at once when active again";
}

TEST_F(WidgetTest, RoundLayoutGroupPlacesChildrenOnACircle) {
    struct Case {
        const char* name;
        bool clockwise;
        int groupMember;
        float groupSpace;
        std::vector<float> angles;  // of the four children, degrees
    };
    // A child's angle is startAngle plus one childSpace per step, subtracted when clockwise. After
    // every full group, groupSpace is added: with groups of two, the third child is at 180 + 90 +
    // 45 = 315. A groupMember of 0 turns grouping off, so the 45 is ignored.
    const Case cases[] = {
        {"counter-clockwise", false, 1, 0, {90, 180, 270, 360}},
        {"clockwise", true, 1, 0, {90, 0, -90, -180}},
        {"groups of two", false, 2, 45, {90, 180, 315, 405}},
        {"no groups", false, 0, 45, {90, 180, 270, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* wheel = Child("wheel", At({0, 0}, {400, 400}));
        for (int i = 0; i < 4; ++i)
            Child(wheel, "slot" + std::to_string(i), At({0, 0}, {10, 10}));
        auto* round = wheel->AddComponent<Vesko::Engine::UI::RoundLayoutGroup>();
        round->startAngle = 90;
        round->childSpace = 90;
        round->radius = 100;
        round->cellSize = {60, 40};
        round->clockwise = c.clockwise;
        round->groupMember = c.groupMember;
        round->groupSpace = c.groupSpace;
        round->Layout();
        for (int i = 0; i < 4; ++i) {
            Transform* slot = wheel->transform().GetChild(i);
            // Angles beyond a full turn need no wrapping, as sine and cosine repeat: 405 degrees
            // is the same place as 45.
            const float a = c.angles[i] * Mathf::Deg2Rad;
            EXPECT_NEAR(slot->localPosition.x, std::cos(a) * 100, 1e-3f) << i;
            EXPECT_NEAR(slot->localPosition.y, std::sin(a) * 100, 1e-3f) << i;
            EXPECT_EQ(slot->gameObject()->GetComponent<RectTransform>()->sizeDelta(),
                      Vector2(60, 40));
        }
        Object::Destroy(wheel);
        // Gives the destroyed wheel a frame to go before the next case builds one of the same
        // name.
        h_.RunFrames(1);
    }
}

TEST_F(WidgetTest, RoundLayoutGroupLaysOutWhenTurnedAndKeepsItsPlaces) {
    Object* wheel = Child("wheel", At({0, 0}, {400, 400}));
    Child(wheel, "slot0", At({0, 0}, {10, 10}));
    Object* plain = wheel->CreateChild("not a screen element");  // skipped, angle unchanged
    Child(wheel, "slot1", At({0, 0}, {10, 10}));
    auto* round = wheel->AddComponent<Vesko::Engine::UI::RoundLayoutGroup>();
    round->childSpace = 90;
    round->radius = 100;
    // Setting the angle lays the children out by itself; Layout is not called here. Slot0 goes to
    // 90 degrees, (0, 100), and slot1 to 180, (-100, 0). Had the plain child taken a step, slot1
    // would be at 270 degrees with x = 0.
    round->SetRotateAngle(90);
    Transform* slot0 = wheel->transform().GetChild(0);
    Transform* slot1 = wheel->transform().GetChild(2);
    EXPECT_NEAR(slot0->localPosition.y, 100, 1e-3f);
    EXPECT_NEAR(slot1->localPosition.x, -100, 1e-3f) << "the next step after slot0";
    EXPECT_EQ(plain->transform().localPosition, Vector3());
    h_.RunFrames(2);
    EXPECT_NEAR(slot1->localPosition.x, -100, 1e-3f) << "the layout pass leaves it";
}

}  // namespace
}  // namespace ui_test
