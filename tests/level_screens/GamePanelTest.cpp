// The level HUD: its title and goal, its buttons, the damage warning, and the weapon-for-a-video
// block.

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "platform/time/Time.h"
#include "services/startup/SceneLoader.h"

namespace {

using enum CharID;
using Tarvo::Base::Events::EventKey;

bool Active(platform::Transform* t) {
    return t && t->gameObject()->activeInHierarchy();
}

TEST(GamePanel, TitleAndGoalFollowTheLoadedLevel) {
    struct Case {
        int level;
        std::string goal;
        std::string title, description;
    };
    for (const Case& c : {Case{0, "", "LEVEL 1", "Clear all enemies"},
                          Case{6, Piece(ChestBonus, 0), "LEVEL 7", "LEVEL BONUS: Collect chests"},
                          Case{3, Piece(CHEST, 0), "LEVEL 4", "Find the treasure"}}) {
        HudScene s;
        s.Override(c.level, SmallLevel(c.goal));
        s.Play(c.level);
        GamePanel* panel = s.Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(GamePanel::ins.Get(), panel);
        EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
        EXPECT_EQ(panel->txt_Level.Get(panel)->text(), c.title);
        EXPECT_EQ(panel->txt_Description.Get(panel)->text(), c.description) << c.level;
    }
    // A goal kind whose template is no goal piece has no goal line.
    EXPECT_EQ(GamePanel::GoalText(E_Bua), "");
}

TEST(GamePanel, ButtonsReplaySkipAndNotice) {
    HudScene s(2);
    s.Override(2, SmallLevel());
    s.Override(3, SmallLevel());
    s.Play(2);
    GamePanel* panel = s.Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(s.sdk.bannerShowCalls, 1);

    HudScene::Press(panel->btn_Tower.Get(panel));
    EXPECT_EQ(s.Notice(), "Coming soon!");

    HudScene::Press(panel->btn_Bag.Get(panel));
    ASSERT_NE(s.Bag(), nullptr);
    EXPECT_TRUE(s.Bag()->gameObject()->activeInHierarchy());
    s.Bag()->Hide(nullptr, true);

    // A video closed early skips nothing; one watched passes the level and plays the next.
    s.NextRewarded(false);
    HudScene::Press(panel->btn_Skip.Get(panel));
    s.harness.RunFor(1);
    EXPECT_EQ(s.manager->LevelLoaded(), 2);
    EXPECT_EQ(s.Data().PlayerData().Level, 2);
    s.NextRewarded(true);
    HudScene::Press(panel->btn_Skip.Get(panel));
    s.harness.RunFor(1);
    EXPECT_EQ(s.manager->LevelLoaded(), 3);
    EXPECT_EQ(s.Data().PlayerData().Level, 3);
    EXPECT_EQ(panel->txt_Level.Get(panel)->text(), "LEVEL 4");

    // Replay rebuilds the same level: the hero is back at his starting power.
    s.Hero()->Cur_Power = 99;
    HudScene::Press(panel->btn_Replay.Get(panel));
    s.harness.RunFor(1);
    EXPECT_EQ(s.manager->LevelLoaded(), 3);
    EXPECT_EQ(s.Hero()->Cur_Power, 5);
}

TEST(GamePanel, HomeLoadsTheHomeSceneWithoutWaitingForTheInterstitial) {
    HudScene s(7);
    s.harness.engine().RegisterScene(1, "Home", [](platform::Scene&) {});
    platform::Object* loader = s.harness.scene().Create("SceneLoader");
    loader->AddComponent<SceneLoader>();
    platform::Object::DontDestroyOnLoad(loader);
    s.Override(7, SmallLevel());
    s.Play(7);
    // The interstitial stays on screen: the scene changes all the same.
    s.sdk.SetReady(platform::AdFormat::Interstitial, true);
    s.sdk.ScriptShows(platform::AdFormat::Interstitial, {}, 0);
    HudScene::Press(s.Panel()->btn_Home.Get(s.Panel()));
    ASSERT_TRUE(
        s.harness.RunUntil([&] { return s.harness.engine().ActiveScene().buildIndex() == 1; }, 5));
    ASSERT_FALSE(s.sdk.shows.empty());
    EXPECT_EQ(s.sdk.shows.back().placement, "Back_Home");
}

TEST(GamePanel, DamageWarningLastsOneRealSecondFromTheLastHurt) {
    HudScene s;
    s.Override(2, SmallLevel());
    s.Play(2);
    GamePanel* panel = s.Panel();
    ASSERT_NE(panel, nullptr);
    auto border = [&] { return Active(panel->warning_Border.Get(panel)); };
    EXPECT_FALSE(border());
    // Game time stopped: the warning still goes by the real clock.
    platform::Time::SetTimeScale(0);
    Tarvo::Base::Events::EventDispatcher::Dispatch(EventKey::EventGetDame());
    EXPECT_TRUE(border());
    s.harness.RunFor(0.6);
    Tarvo::Base::Events::EventDispatcher::Dispatch(EventKey::EventGetDame());
    s.harness.RunFor(0.7);
    EXPECT_TRUE(border()) << "a new hurt restarts the second";
    s.harness.RunFor(0.5);
    EXPECT_FALSE(border());
    platform::Time::SetTimeScale(1);

    // The camera's review hides both warnings.
    panel->warning_Center.Get(panel)->gameObject()->SetActive(true);
    Tarvo::Base::Events::EventDispatcher::Dispatch(EventKey::EventGetDame());
    Tarvo::Base::Events::EventDispatcher::Dispatch(EventKey::EventReviewLevel(true));
    EXPECT_FALSE(border());
    EXPECT_FALSE(Active(panel->warning_Center.Get(panel)));
}

TEST(GamePanelWeapon, OfferedFromTheFifthSavedLevel) {
    for (int saved : {3, 4}) {
        HudScene s(saved);
        s.Override(2, SmallLevel());
        s.Play(2);
        GamePanelWeapon* block = s.WeaponBlock();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Offered(), saved > 3) << saved;
        const auto& pool = block->lstWeapon;
        EXPECT_NE(std::find(pool.begin(), pool.end(), block->weapon), pool.end());
    }
}

TEST(GamePanelWeapon, DrawnPieceHasPowerTenFromTheList) {
    GamePanelWeapon block;
    block.lstWeapon = {W_Riu2};
    EXPECT_EQ(block.GetCharData().charID, W_Riu2);
    EXPECT_EQ(block.GetCharData().power, 10);
    block.lstWeapon.clear();
    EXPECT_EQ(block.GetCharData().charID, GamePanelWeapon::DefaultWeapons().front());
    EXPECT_EQ(GamePanelWeapon::GetCharDataOf(nullptr).power, 10);
}

TEST(GamePanelWeapon, VideoFliesTheWeaponToTheHeroWithHisStartingPower) {
    HudScene s(4);
    s.AddCamera();
    s.Override(2, SmallLevel());
    s.Play(2);
    GamePanelWeapon* block = s.WeaponBlock();
    ASSERT_NE(block, nullptr);
    HeroMain* hero = s.Hero();
    ASSERT_TRUE(s.harness.RunUntil([&] { return hero->STTHero() == HeroMain::Status::IDLE; }, 10));

    // A busy hero: no video is asked for.
    hero->SetUpStatus(HeroMain::Status::ACTION);
    HudScene::Press(block->BtnWeapon());
    EXPECT_EQ(s.Notice(), "Hero is attacking");
    EXPECT_EQ(s.RewardedShows(), 0);
    hero->SetUpStatus(HeroMain::Status::IDLE);

    // A video closed early: the offer stays.
    s.NextRewarded(false);
    HudScene::Press(block->BtnWeapon());
    s.harness.RunFor(1);
    EXPECT_EQ(s.Notice(), "Ads are not ready");
    EXPECT_TRUE(block->Offered());
    EXPECT_EQ(hero->Weapon, NONE);

    // Watched: the block goes, the icon flies, and only on arrival the hero takes the weapon
    // with the power he started the level with, whatever his number is now.
    hero->Cur_Power = 7;
    CharID offered = block->weapon;
    s.NextRewarded(true);
    HudScene::Press(block->BtnWeapon());
    s.harness.RunFor(0.3);
    EXPECT_FALSE(block->Offered());
    EXPECT_EQ(hero->Weapon, NONE) << "taken before the icon arrived";
    s.harness.RunFor(1.5);
    EXPECT_EQ(hero->Weapon, offered);
    EXPECT_EQ(hero->Cur_Power, 7 + 5);
    EXPECT_EQ(hero->LstWeaponBag.back(), offered);

    // The next level offers it again.
    s.Override(3, SmallLevel());
    s.manager->Replay();
    s.harness.RunFor(1);
    EXPECT_TRUE(block->Offered());
}

}  // namespace
