// The trial skin: the start-up manager's pending trial dresses the hero of the next level run
// and the defeat screen of that run, in place of the worn skin or armor, and is used up by it.

#include <gtest/gtest.h>

#include <memory>

#include "data/SkinItemData.h"
#include "level/HeroSpine.h"
#include "level/LevelFixture.h"
#include "level_screens/LosePanel.h"
#include "meta/home/HeroSpineUIBase.h"
#include "meta/home/SpineUIBase.h"
#include "platform/render/Screen.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Skin.h"
#include "services/startup/GameManager.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/ScreenKit.h"

namespace {

platform::Color ColorOf(DataManager& data, ItemID skin) {
    return dynamic_cast<const SkinItemData*>(data.GetItemDataByID(skin))->Color();
}

// The colour of the figure's torso and the number of attachments its worn skin holds.
struct Look {
    platform::Color color;
    size_t attachments = 0;
};
Look LookOf(platform::SkeletonAnimation* figure) {
    Look look;
    for (const platform::Slot& slot : figure->skeleton().slots())
        if (slot.name() == "torso") look.color = slot.color;
    if (const platform::Skin* skin = figure->skeleton().skin()) look.attachments = skin->size();
    return look;
}
size_t ArmorSize(platform::SkeletonAnimation* figure, const char* armor) {
    const platform::Skin* skin = figure->skeleton().data().FindSkin(armor);
    return skin ? skin->size() : 0;
}

TEST(TrialSkin, TheNextLevelAndItsDefeatScreenShowTheTrialThenItIsUsedUp) {
    const struct {
        ItemID trial;
        ItemID skin;        // the colour shown
        const char* armor;  // the armor shown
    } cases[] = {
        {ItemID::Skin_3, ItemID::Skin_3, "Armor_0"},
        {ItemID::Armor_2, ItemID::Skin_0, "Armor_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ItemIDName(c.trial));
        platform::LogCapture log;
        LevelScene level;
        platform::Screen::SetSize(540, 960);
        LosePanel::Register();
        platform::Object* canvas = ScreenKit::AddCanvas(level.harness.scene(), "Canvas", 0);
        auto* frames = canvas->AddComponent<FrameManager>();
        ASSERT_TRUE(frames->AddFrameTemplate(LosePanel::TEMPLATE_NAME));
        auto* start = level.harness.scene().Create("GameManager")->AddComponent<GameManager>();
        level.harness.RunFrames(1);
        start->IDSkinTry = c.trial;
        DataManager& data = *level.harness.engine().FindFirstObjectOfType<DataManager>();

        level.Play(3);
        EXPECT_EQ(start->IDSkinTry, ItemID::NONE) << "the level took it";
        HeroSpine* hero = level.Hero()->Hr_Spine();
        ASSERT_NE(hero, nullptr);
        platform::SkeletonAnimation* heroFigure = hero->Figure();
        ASSERT_NE(heroFigure, nullptr);
        EXPECT_EQ(LookOf(heroFigure).color, ColorOf(data, c.skin));
        EXPECT_EQ(level.Hero()->lstSkin, std::vector<std::string>{c.armor});

        auto* lose = frames->Push<LosePanel>();
        SpineUIBase* loseHero = lose->skeAnim.Get(lose)->Spine();
        Look shown = LookOf(loseHero->AnimSke());
        EXPECT_EQ(shown.color, ColorOf(data, c.skin));
        EXPECT_EQ(shown.attachments, ArmorSize(loseHero->AnimSke(), c.armor));
        lose->Hide(nullptr, true);

        // Played again, the hero is back in what the player wears, and so is the defeat screen.
        level.manager->Replay();
        level.harness.RunFrames(2);
        EXPECT_EQ(LookOf(level.Hero()->Hr_Spine()->Figure()).color, ColorOf(data, ItemID::Skin_0));
        EXPECT_EQ(level.Hero()->lstSkin, std::vector<std::string>{"Armor_0"});
        lose = frames->Push<LosePanel>();
        shown = LookOf(loseHero->AnimSke());
        EXPECT_EQ(shown.color, ColorOf(data, ItemID::Skin_0));
        EXPECT_EQ(shown.attachments, ArmorSize(loseHero->AnimSke(), "Armor_0"));
    }
}

}  // namespace
