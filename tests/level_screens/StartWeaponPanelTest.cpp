// The start-weapon offer: on which levels it opens, how its two offers and their shared bonus
// are drawn, the figures' turns and their no-repeat attacks, declining, and taking an offer
// after a rewarded video (a failed one leaves the offer as it was).

#include <gtest/gtest.h>

#include <set>

#include "HudFixture.h"
#include "level/HeroMain.h"
#include "level/Weapon.h"
#include "level_screens/StartWeaponPanel.h"
#include "meta/home/HeroSpineUIBase.h"
#include "platform/render/Screen.h"
#include "platform/screen/Text.h"
#include "platform/skeleton/Skin.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "support/Shots.h"
#include "ui/frames/ButtonBack.h"
#include "ui/kit/Palette.h"

namespace {

// The HUD scene with the offer among its frames, playing `level` (a small level).
class OfferScene : public HudScene {
public:
    // The same number serves as the saved level and the level played. The frame template goes in
    // before Play, since the offer opens with the level and its frame must be known by then.
    explicit OfferScene(int level) : HudScene(level) {
        StartWeaponPanel::Register();
        harness.engine().FindFirstObjectOfType<FrameManager>()->AddFrameTemplate(
            StartWeaponPanel::TEMPLATE_NAME);
        Override(level, SmallLevel());
        Play(level);
    }

    // Gives null for a panel that exists but is hidden, so a null result reads as "no offer on
    // screen".
    StartWeaponPanel* Offer() {
        StartWeaponPanel* panel = harness.engine().FindFirstObjectOfType<StartWeaponPanel>();
        return panel && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
    }
    static std::string Caption(platform::Button* button) {
        auto* text =
            button->transform().Find("Caption")->gameObject()->GetComponent<platform::Text>();
        return text->text();
    }
    static bool Shown(platform::Button* button) {
        return button && button->gameObject()->activeInHierarchy();
    }
    // Reads track 0, where the figure's idle and attack animations play.
    static std::string Playing(HeroSpineUIBase* figure) {
        return figure->Spine()->AnimSke()->state().GetCurrent(0).animationName();
    }
};

// Levels count from 0, so 2, 5 and 8 are the third, sixth and ninth. The captions follow the bonus
// range for that index: for 5 it runs from 5 / 2 = 2 up to 4, giving "+2" to "+4".
TEST(StartWeaponPanel, OpensOnEveryThirdLevelFromTheThirdWithOneBonusForBoth) {
    struct Case {
        int level;
        bool opens;
        std::set<std::string> captions;  // what each button may read
    };
    for (const Case& c :
         {Case{1, false, {}}, Case{2, true, {"+1"}}, Case{3, false, {}}, Case{4, false, {}},
          Case{5, true, {"+2", "+3", "+4"}}, Case{8, true, {"+4", "+5", "+6", "+7"}}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        OfferScene s(c.level);
        StartWeaponPanel* offer = s.Offer();
        ASSERT_EQ(offer != nullptr, c.opens);
        if (!offer) continue;
        std::string first = OfferScene::Caption(offer->btnWp1.Get(offer));
        EXPECT_TRUE(c.captions.contains(first)) << first;
        // The bonus is drawn once and shared, so whichever caption the first button got, the
        // second must match it.
        EXPECT_EQ(OfferScene::Caption(offer->btnWp2.Get(offer)), first);
        EXPECT_EQ(offer->wp1.power, offer->wp2.power);
        EXPECT_NE(offer->wp1.wp.Get(), offer->wp2.wp.Get());
    }
}

// Each draw takes one index from either half of the pool, so the two can't be equal. An odd pool
// gives its extra piece to the first half: 5 splits into 0 to 2 and 3 to 4.
TEST(StartWeaponPanel, OffersComeFromTheTwoHalvesOfThePoolAndTheBonusFromHalfTheLevelUp) {
    // A fixed seed makes the draws the same on each run.
    platform::Random::InitState(5);
    struct Case {
        int pool;
        std::set<int> first, second;
    };
    for (const Case& c :
         {Case{2, {0}, {1}}, Case{5, {0, 1, 2}, {3, 4}}, Case{8, {0, 1, 2, 3}, {4, 5, 6, 7}}}) {
        std::set<int> firstSeen, secondSeen;
        // With at most four values per half, 200 draws are ample to meet each one. Comparing whole
        // sets catches an index out of range as well as one that never comes up.
        for (int i = 0; i < 200; ++i) {
            auto [b, d] = StartWeaponPanel::DrawIndexes(c.pool);
            firstSeen.insert(b);
            secondSeen.insert(d);
        }
        EXPECT_EQ(firstSeen, c.first) << "pool of " << c.pool;
        EXPECT_EQ(secondSeen, c.second) << "pool of " << c.pool;
    }
    struct Bonus {
        int level;
        std::set<int> powers;
    };
    // The range runs from half the level, rounded down, to one below the level: 3 gives 1 and 2, 5
    // gives 2 to 4, and 1 gives only 0.
    for (const Bonus& c : {Bonus{1, {0}}, Bonus{2, {1}}, Bonus{3, {1, 2}}, Bonus{5, {2, 3, 4}}}) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(StartWeaponPanel::BonusPower(c.level));
        EXPECT_EQ(seen, c.powers) << "level " << c.level;
    }
}

// Uses bare panels without a scene, because the draw depends only on the list passed in and the
// names the panel has already used.
TEST(StartWeaponPanel, AttacksDoNotRepeatUntilTheCycleBothFiguresShareIsUsedUp) {
    StartWeaponPanel panel;
    const std::vector<std::string> abc{"A", "B", "C"};
    std::set<std::string> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.insert(panel.RandomAttack(abc));
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"}));
    // All three names are used by now, so the cache is emptied and then holds just this draw.
    panel.RandomAttack(abc);
    EXPECT_EQ(panel.Attacks().Cache().size(), 1u) << "the fourth draw starts a new cycle";

    // One figure's draw counts for the other: after A from one list and B from another, a
    // third list of A, B, D can only give D.
    StartWeaponPanel shared;
    shared.RandomAttack({"A"});
    shared.RandomAttack({"B"});
    EXPECT_EQ(shared.RandomAttack({"A", "B", "D"}), "D");

    // An empty name met before any unused one also starts a new cycle.
    StartWeaponPanel withEmpty;
    withEmpty.RandomAttack({"A"});
    std::string name = withEmpty.RandomAttack({"A", ""});
    // Either name may come back, so it is only printed on failure. The size shows the restart: a
    // name merely added to the first "A" would make two.
    EXPECT_EQ(withEmpty.Attacks().Cache().size(), 1u) << name;
}

// The figures swap roles: while one attacks with its offered weapon the other idles, and after
// TURN_TIME it is the other way round.
TEST(StartWeaponPanel, FiguresWearTheOffersAndTakeTurnsEveryTwoSeconds) {
    OfferScene s(2);
    StartWeaponPanel* offer = s.Offer();
    ASSERT_NE(offer, nullptr);
    HeroSpineUIBase* one = offer->spineW1.Get(offer);
    HeroSpineUIBase* two = offer->spineW2.Get(offer);
    ASSERT_TRUE(one && two && one->Spine()->AnimSke() && two->Spine()->AnimSke());

    // Dressed: the worn armor (a new player's Armor_0) and the offered weapon.
    const std::pair<HeroSpineUIBase*, Weapon*> dressed[] = {{one, offer->wp1.wp.Get()},
                                                            {two, offer->wp2.wp.Get()}};
    for (auto [figure, weapon] : dressed) {
        const platform::Skeleton& skeleton = figure->Spine()->AnimSke()->skeleton();
        ASSERT_NE(skeleton.skin(), nullptr);
        // The figure wears one skin combined from two, so its size must be the sum of both; with
        // the armor or the weapon left out it would fall short.
        EXPECT_EQ(skeleton.skin()->size(),
                  skeleton.data().FindSkin("Armor_0")->size() +
                      skeleton.data().FindSkin(weapon->NameWeapon())->size());
    }

    // The attack is drawn at random, so any name from the weapon's own combo list is accepted.
    auto isCombo = [](const std::string& name, Weapon* weapon) {
        const auto& combos = weapon->LstNameATKCombo();
        return std::find(combos.begin(), combos.end(), name) != combos.end();
    };
    s.harness.RunFrames(1);
    EXPECT_TRUE(isCombo(OfferScene::Playing(one), offer->wp1.wp.Get()));
    EXPECT_EQ(OfferScene::Playing(two), "idle");
    s.harness.RunFor(StartWeaponPanel::TURN_TIME);
    EXPECT_EQ(OfferScene::Playing(one), "idle");
    EXPECT_TRUE(isCombo(OfferScene::Playing(two), offer->wp2.wp.Get()));
}

TEST(StartWeaponPanel, DecliningIsOfferedAfterTwoSecondsAndChangesNothingElse) {
    OfferScene s(2);
    StartWeaponPanel* offer = s.Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(OfferScene::Shown(offer->btnNo.Get(offer)));
    // 1.9 s and then 2.1 s stand on both sides of the two-second delay.
    s.harness.RunFor(1.9);
    EXPECT_FALSE(OfferScene::Shown(offer->btnNo.Get(offer)));
    s.harness.RunFor(0.2);
    ASSERT_TRUE(OfferScene::Shown(offer->btnNo.Get(offer)));

    // Taken before the press, so that a bonus given by mistake on declining would show as a
    // difference.
    int power = s.Hero()->Cur_Power;
    HudScene::Press(offer->btnNo.Get(offer));
    s.harness.RunFor(1);
    EXPECT_EQ(s.Offer(), nullptr);
    EXPECT_EQ(s.RewardedShows(), 0);
    EXPECT_EQ(s.Hero()->Cur_Power, power);
    EXPECT_EQ(s.Hero()->Weapon, CharID::NONE);
}

// The back key goes to the offer, drawn over the HUD, and declines as "no" does, once "no" shows.
TEST(StartWeaponPanel, TheBackKeyDeclinesOnceDecliningIsOffered) {
    OfferScene s(2);
    ButtonBack::AddBackKey(s.harness.scene().Create("Keys"));
    StartWeaponPanel* offer = s.Offer();
    ASSERT_NE(offer, nullptr);
    // Calls what the back key triggers directly. This first call comes at once, while "no" is
    // still hidden, and must do nothing.
    ButtonBack::BackTopFrame();
    s.harness.RunFor(1);
    EXPECT_EQ(s.Offer(), offer) << "no is not shown yet";
    // 1 + 1.1 = 2.1 s since the offer opened, just past the two-second delay, so the same call now
    // declines.
    s.harness.RunFor(1.1);
    ButtonBack::BackTopFrame();
    s.harness.RunFor(1);
    EXPECT_EQ(s.Offer(), nullptr);
    EXPECT_TRUE(s.Panel()->gameObject()->activeInHierarchy()) << "the HUD stays";
    EXPECT_EQ(s.RewardedShows(), 0);
    EXPECT_EQ(s.Hero()->Weapon, CharID::NONE);
}

// Presses the second offer through a failed video and then a watched one. Level 5 draws a bonus of
// 2 to 4, so the hero's starting 5 ends between 7 and 9.
TEST(StartWeaponPanel, AnOfferIsTakenAfterAVideoAndAFailedVideoLeavesTheOfferOpen) {
    OfferScene s(5);
    StartWeaponPanel* offer = s.Offer();
    ASSERT_NE(offer, nullptr);
    s.harness.RunFrames(3);  // the ad manager has made its first loads
    int power = s.Hero()->Cur_Power;

    s.NextRewarded(false);
    HudScene::Press(offer->btnWp2.Get(offer));
    s.harness.RunFor(1);
    EXPECT_EQ(s.Notice(), "Ads are not ready");
    EXPECT_EQ(s.Offer(), offer);
    EXPECT_EQ(s.Hero()->Weapon, CharID::NONE);

    s.NextRewarded(true);
    // No frame runs between the two presses, so the second one arrives while the first is still
    // being handled.
    HudScene::Press(offer->btnWp2.Get(offer));
    HudScene::Press(offer->btnWp1.Get(offer));  // the video is on its way: ignored
    ASSERT_TRUE(s.harness.RunUntil([&] { return s.Hero()->Weapon != CharID::NONE; }, 5));
    EXPECT_EQ(s.Offer(), nullptr);
    // The failed video and the watched one; the ignored press must not add a third.
    EXPECT_EQ(s.RewardedShows(), 2);
    EXPECT_EQ(s.sdk.shows.back().placement, "ButtonWeapon");
    // The closed panel still holds its two draws, which serve here as the expected values.
    Weapon* taken = offer->wp2.wp.Get();
    EXPECT_EQ(s.Hero()->Weapon, taken->CharID());
    EXPECT_EQ(s.Hero()->Cur_Power, power + offer->wp2.power);
    ASSERT_EQ(s.Hero()->LstWeaponBag.size(), 1u);
    EXPECT_EQ(s.Hero()->LstWeaponBag.back(), taken->CharID());
}

// Two different weapons need a pool of at least two, since each half must supply one.
TEST(StartWeaponPanel, APoolTooSmallClosesTheOfferWithAnError) {
    OfferScene s(2);
    StartWeaponPanel* offer = s.Offer();
    ASSERT_NE(offer, nullptr);
    // The offer that opened with the level is closed first, so that the next Push draws again,
    // this time from the replaced pool.
    offer->Hide(nullptr, true);
    offer->lstWeapon = {CharID::W_Kiem1};
    // Capturing starts before the Push, because the error is logged while the panel opens.
    platform::LogCapture log;
    s.harness.engine().FindFirstObjectOfType<FrameManager>()->Push<StartWeaponPanel>();
    s.harness.RunFrames(1);
    EXPECT_EQ(s.Offer(), nullptr);
    EXPECT_TRUE(log.Contains("[StartWeaponPanel] no two weapons to offer from a pool of 1"));
}

TEST(StartWeaponPanel, TheOfferOnLevelThreeIsPictured) {
    OfferScene s(2);
    platform::Screen::SetSize(540, 960);
    StartWeaponPanel* offer = s.Offer();
    ASSERT_NE(offer, nullptr);
    // Late enough for "no" to be showing as well, so the picture has the complete offer.
    s.harness.RunFor(2.5);
    platform::FrameCapture shot = shots::Shoot("towerkin_offer_shots", "offer_level_3.png");
    // The two offer buttons stand in green beside each other.
    for (platform::Button* button : {offer->btnWp1.Get(offer), offer->btnWp2.Get(offer)}) {
        platform::Rect r = platform::RectTransform::Of(button->gameObject())->ScreenRect();
        // Samples 12 pixels inside the left edge at mid height, on the button's own background,
        // and allows a small colour difference.
        EXPECT_TRUE(shot.IsNear(static_cast<int>(r.xMin() + 12), static_cast<int>(r.center().y),
                                platform::Color::FromHex(Palette::GREEN), 0.1f));
    }
}

}  // namespace
