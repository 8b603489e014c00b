// The weapon bag: its slots newest first, the slot in use, and switching weapons.

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "support/Shots.h"

namespace {

using enum CharID;
using Look = BagView::Look;

TEST(BagPanel, SlotsShowTheBagNewestFirstWithTheWeaponInHandGreen) {
    HudScene s;
    s.Override(2, SmallLevel());
    s.Play(2);
    HeroMain* hero = s.Hero();
    ASSERT_NE(hero, nullptr);
    // The list holds weapons in the order they were gained, so slot i shows entry size - 1 - i:
    // slot 0 shows entry 2, W_Bua1, and slot 2 shows entry 0.
    hero->LstWeaponBag = {W_Kiem1, W_Riu1, W_Bua1};  // W_Kiem1 oldest
    hero->Weapon = W_Riu1;
    // Kept from before the bag opens, to prove later that switching weapons leaves the number
    // alone.
    int power = hero->Cur_Power;

    HudScene::Press(s.Panel()->btn_Bag.Get(s.Panel()));
    BagPanel* bag = s.Bag();
    ASSERT_NE(bag, nullptr);
    std::vector<BagView*> views = bag->Views();
    // Must stop the test on a mismatch: the loop below indexes the six expected entries by the
    // number of views.
    ASSERT_EQ(views.size(), 6u);
    s.harness.RunFrames(1);
    shots::Shoot("towerkin_hud_shots", "bag_three_weapons.png");
    struct Slot {
        CharID kind;
        Look look;
    };
    const Slot expected[] = {{W_Bua1, Look::USABLE},  {W_Riu1, Look::IN_USE},
                             {W_Kiem1, Look::USABLE}, {NONE, Look::EMPTY},
                             {NONE, Look::EMPTY},     {NONE, Look::EMPTY}};
    for (size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(i);
        BagView* v = views[i];
        EXPECT_EQ(v->IDWeapon, expected[i].kind);
        EXPECT_EQ(v->CurrentLook(), expected[i].look);
        bool inUse = expected[i].look == Look::IN_USE;
        EXPECT_EQ(v->imgBG.Get(v)->color,
                  inUse ? platform::Color(0, 1, 0, 1) : platform::Color(1, 1, 1, 1));
        EXPECT_EQ(v->imgIcon.Get(v)->gameObject()->activeSelf(), expected[i].look != Look::EMPTY);
        // Only a usable slot offers its button, so neither the weapon in hand nor an empty slot
        // can be chosen.
        EXPECT_EQ(v->btn_Use.Get(v)->gameObject()->activeSelf(), expected[i].look == Look::USABLE);
    }
    // The index here follows the list, not the slots: 0 is the oldest weapon, shown in slot 2.
    // Both -1 and 3 lie just outside the three entries and give NONE.
    EXPECT_EQ(bag->GetWeaponByIndex(-1), NONE);
    EXPECT_EQ(bag->GetWeaponByIndex(0), W_Kiem1);
    EXPECT_EQ(bag->GetWeaponByIndex(3), NONE);

    // Using the oldest slot puts that weapon in hand with no power and closes the bag.
    HudScene::Press(views[2]->btn_Use.Get(views[2]));
    EXPECT_EQ(hero->Weapon, W_Kiem1);
    EXPECT_EQ(hero->Cur_Power, power);
    // Switching only changes the weapon in hand; the list keeps its entries and their order, so
    // the slots stay where they were.
    EXPECT_EQ(hero->LstWeaponBag.size(), 3u);
    EXPECT_FALSE(bag->gameObject()->activeSelf());

    // Opened again, the slots follow the new weapon in hand.
    HudScene::Press(s.Panel()->btn_Bag.Get(s.Panel()));
    // The view pointers from the first opening are used again, which relies on closing only
    // deactivating the bag.
    EXPECT_EQ(views[2]->CurrentLook(), Look::IN_USE);
    EXPECT_EQ(views[1]->CurrentLook(), Look::USABLE);
}

TEST(BagView, KindsThatAreNoWeaponShowAnEmptySlot) {
    HudScene s;
    s.Override(2, SmallLevel());
    s.Play(2);
    HudScene::Press(s.Panel()->btn_Bag.Get(s.Panel()));
    BagView* view = s.Bag()->Views().front();
    for (CharID kind : {NONE, E_Bua, KEY}) {
        // Both arguments are the same kind, yet the match must not turn the slot to IN_USE.
        view->Show(kind, kind);
        EXPECT_EQ(view->CurrentLook(), Look::EMPTY) << static_cast<int>(kind);
        EXPECT_FALSE(view->btn_Use.Get(view)->gameObject()->activeSelf());
    }
}

}  // namespace
