// Screen figures: animations that call back (at once without art), slot tints, skins added to
// what is worn, and the hero dressed in the player's worn skin and armor.

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/GameDataFixture.h"
#include "data/SkinItemData.h"
#include "meta/home/HeroSpineUIBase.h"
#include "meta/home/SpineUIBase.h"
#include "platform/core/Object.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Skin.h"

namespace {

using platform::Color;

class SpineUITest : public GameDataFixture {
protected:
    SpineUIBase* Figure(const std::string& skeleton = "hero") {
        platform::Object* o = h.scene().Create("Figure");
        // The skeleton's name is set before SpineUIBase is added, so the figure has its art to
        // find from the start.
        o->AddComponent<platform::SkeletonAnimation>()->skeletonName = skeleton;
        return o->AddComponent<SpineUIBase>();
    }
    static const platform::Slot& SlotNamed(SpineUIBase* spine, const std::string& name) {
        for (const platform::Slot& slot : spine->AnimSke()->skeleton().slots())
            if (slot.name() == name) return slot;
        // A reference cannot stand for "not found", so a misspelt slot ends the test with its name
        // in the message.
        throw std::runtime_error("no slot " + name);
    }
    static size_t SkinSize(SpineUIBase* spine, std::string_view name) {
        const platform::Skin* skin = spine->AnimSke()->skeleton().data().FindSkin(name);
        // An unknown skin counts as size 0, and the tests compare these sizes with that of the
        // skin the figure wears.
        return skin ? skin->size() : 0;
    }
};

TEST_F(SpineUITest, TintLeavesEffectsAndIgnoredSlotsAndPaintsWeaponsBlue) {
    SpineUIBase* spine = Figure();
    ASSERT_NE(spine->AnimSke(), nullptr);
    spine->ignoreSlots = {"hair"};
    // Held by value, as the slot's own colour is what the tint could change.
    Color before = SlotNamed(spine, "hair").color;
    Color gold(1, 0.8f, 0.2f, 1);
    spine->SetSkinByColor(gold);
    // One call has three outcomes: body slots take the given gold, weapon slots turn blue whatever
    // colour is asked, and the rest keep what they had.
    const struct {
        const char* slot;
        Color expected;
    } cases[] = {
        {"torso", gold},
        {"head", gold},
        {"weapon_l", Color(0, 0, 1, 1)},
        {"weapon_r", Color(0, 0, 1, 1)},
        {"hair", before},
        {"effect_slash", before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(SlotNamed(spine, c.slot).color, c.expected);
    }
    // Both kinds of skipped slot are logged: hair, which the test put on the list, and the effect
    // slot, which is left out without being listed.
    EXPECT_TRUE(log.Contains("Ignore hair"));
    EXPECT_TRUE(log.Contains("Ignore effect_slash"));
}

TEST_F(SpineUITest, AddedSkinsCombineWithWhatIsWorn) {
    SpineUIBase* spine = Figure();
    spine->AddSkin("Armor_2");
    spine->AddSkin("W_Kiem1");
    spine->AddSkin("Armor_2");  // already worn: no change
    const platform::Skin* worn = spine->AnimSke()->skeleton().skin();
    ASSERT_NE(worn, nullptr);
    // What is worn is a combined skin with a name of its own, neither of the two that went into
    // it.
    EXPECT_EQ(worn->name(), "Skin");
    // Each skin counts once in the sum, so adding Armor_2 a second time may not change the size.
    EXPECT_EQ(worn->size(), SkinSize(spine, "Armor_2") + SkinSize(spine, "W_Kiem1"));
}

TEST_F(SpineUITest, AnimationCallbacksRunPerLoopAndTheOneShotOnce) {
    SpineUIBase* spine = Figure();
    h.RunFrames(1);
    int loops = 0, once = 0;
    // The one-shot is set before the animation starts and must survive SetAnim, to run at the end
    // of the first loop and not again.
    spine->SetEvtComplate([&] { ++once; });
    spine->SetAnim(3, "idle", true, [&] { ++loops; });
    float length = spine->AnimSke()->state().GetCurrent(0).animationDuration();
    ASSERT_GT(length, 0);
    // The extra 0.1 s carries the run past the end of the third loop, so that its callback is
    // counted.
    h.RunFor(length * 3 + 0.1);
    EXPECT_EQ(loops, 3) << "played on track 0 whatever track was asked";
    EXPECT_EQ(once, 1);

    // Stop forgets a pending one-shot.
    spine->SetEvtComplate([&] { ++once; });
    // Another loop's length passes after Stop, so a one-shot that was still pending would have
    // raised the count to 2.
    spine->Stop();
    h.RunFor(length + 0.1);
    EXPECT_EQ(once, 1);
}

TEST_F(SpineUITest, WithoutAFigureAnimationsEndAtOnce) {
    platform::Object* o = h.scene().Create("Empty");
    // There is no SkeletonAnimation on this object, which is what the figure has to cope with.
    auto* spine = o->AddComponent<SpineUIBase>();
    int calls = 0;
    // Even a looping animation calls back during the call itself, as no frame is run here. Code
    // that waits for the end of an animation therefore goes on without art.
    spine->SetAnim(0, "idle", true, [&] { ++calls; });
    spine->AnimIdle(0, false, [&] { ++calls; });
    // Tints and skins have nothing to act on here, and the calls just have to return.
    spine->SetSkinByColor(Color::White());
    spine->AddSkin("Armor_1");
    EXPECT_EQ(calls, 2);
}

TEST_F(SpineUITest, TheHeroWearsThePlayersSkinAndArmor) {
    DataManager* data = StartDataManager();
    // The fields are written before the hero component exists, so ShowWorn has to read them from
    // the player data and cannot rely on a change being announced.
    data->PlayerData().SkinID = ItemID::Skin_3;
    data->PlayerData().ArmorID = ItemID::Armor_2;
    SpineUIBase* spine = Figure();
    auto* hero = spine->gameObject()->AddComponent<HeroSpineUIBase>();
    hero->ShowWorn();
    auto* skin = dynamic_cast<const SkinItemData*>(data->GetItemDataByID(ItemID::Skin_3));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(SlotNamed(spine, "torso").color, skin->Color());
    // The worn skin is exactly as large as Armor_2: the player's skin item shows as a colour on
    // the slots and adds no attachments.
    EXPECT_EQ(spine->AnimSke()->skeleton().skin()->size(), SkinSize(spine, "Armor_2"));

    // Unknown items are logged and left off; the figure keeps what it had.
    hero->Dress(static_cast<ItemID>(998), static_cast<ItemID>(999));
    EXPECT_TRUE(log.Contains("[HeroSpineUIBase] No skin 998 to dress in"));
    EXPECT_TRUE(log.Contains("[HeroSpineUIBase] No armor 999 to dress in"));
    EXPECT_EQ(SlotNamed(spine, "torso").color, skin->Color());
}

}  // namespace
