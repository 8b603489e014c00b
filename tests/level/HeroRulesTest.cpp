// The hero's number rules without a level: adding, multiplying and the weapon bag.

#include <gtest/gtest.h>

#include "level/HeroMain.h"
#include "platform/core/Harness.h"

namespace {

struct HeroOnly {
    platform::Harness harness;
    HeroMain* hero = nullptr;
    explicit HeroOnly(int power) {
        hero = harness.scene().Create("hero")->AddComponent<HeroMain>();
        hero->Show(power, nullptr);
    }
};

TEST(HeroRules, MutibleFloorsTheProductAndIgnoresTheSign) {
    struct Case {
        int start;
        int trapNumber;  // ten times the factor, as authored
        int expected;
    };
    for (Case c : {Case{7, 20, 14}, Case{7, -5, 3}, Case{7, 15, 10}, Case{10, 7, 7}, Case{0, 20, 0},
                   Case{3, 1, 0}}) {
        HeroOnly h(c.start);
        h.hero->Mutible(c.trapNumber);
        EXPECT_EQ(h.hero->Cur_Power, c.expected) << c.start << " x " << c.trapNumber;
        // A multiplier never loses the level by itself, even at 0.
        EXPECT_NE(h.hero->STTHero(), HeroMain::Status::DIE);
    }
}

TEST(HeroRules, AddPowerToZeroOrBelowDiesAtZero) {
    struct Case {
        int start, add, expected;
        bool dies;
    };
    for (Case c : {Case{4, -4, 0, true}, Case{4, -9, 0, true}, Case{4, -3, 1, false},
                   Case{10, 9, 19, false}}) {
        HeroOnly h(c.start);
        h.hero->AddPower(c.add);
        EXPECT_EQ(h.hero->Cur_Power, c.expected);
        EXPECT_EQ(h.hero->STTHero() == HeroMain::Status::DIE, c.dies);
    }
}

TEST(HeroRules, BagKeepsSixKindsWithoutDuplicates) {
    HeroOnly h(5);
    using enum CharID;
    for (CharID id : {W_Kiem1, W_Kiem2, W_Dao1, W_Dao2, W_Dao3, W_Thuong})
        h.hero->GetWeaponInBag(id);
    h.hero->GetWeaponInBag(W_Dao1);  // already held: nothing changes
    EXPECT_EQ(h.hero->LstWeaponBag.size(), 6u);
    EXPECT_EQ(h.hero->LstWeaponBag.front(), W_Kiem1);
    h.hero->GetWeaponInBag(W_Riu1);  // a seventh kind drops the oldest
    ASSERT_EQ(h.hero->LstWeaponBag.size(), 6u);
    EXPECT_EQ(h.hero->LstWeaponBag.front(), W_Kiem2);
    EXPECT_EQ(h.hero->LstWeaponBag.back(), W_Riu1);
}

}  // namespace
