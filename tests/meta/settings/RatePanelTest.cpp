// The rating prompt: a star lights itself and the stars below it and lets the player send;
// 3 and more go to the store page, less is thanked; either way he is not asked again.

#include <gtest/gtest.h>

#include <string>

#include "SettingsScreens.h"
#include "support/Shots.h"

namespace {

const std::string STORE_LINE =
    "[Device] Open URL (headless, not opened): market://details?id=com.korrin.towerkin";

std::string StarPath(int index) {
    return "Panel/Star" + std::to_string(index);
}

TEST(RatePanel, AStarLightsTheStarsUpToItAndTheRatingGoesToTheStoreFromThree) {
    for (int picked = 0; picked < RatePanel::STAR_COUNT; ++picked) {
        SCOPED_TRACE(picked);
        SettingsScreens s;
        auto* panel = s.Open<RatePanel>();
        ASSERT_NE(panel, nullptr);
        // Nothing picked yet: a tap on Rate sends nothing.
        EXPECT_FALSE(panel->btn_Rate.Get(panel)->interactable);
        s.Tap(panel, "Panel/Rate");
        EXPECT_TRUE(panel->gameObject()->activeSelf());

        s.Tap(panel, StarPath(RatePanel::STAR_COUNT - 1));  // a first pick, then the real one
        s.Tap(panel, StarPath(picked));
        s.harness.RunFor(0.3);
        for (int i = 0; i < RatePanel::STAR_COUNT; ++i)
            EXPECT_EQ(s.Shown(panel, StarPath(i) + "/Lit"), i <= picked) << i;
        EXPECT_EQ(panel->transform().Find(StarPath(picked) + "/Lit")->localScale.x, 1);
        EXPECT_TRUE(panel->btn_Rate.Get(panel)->interactable);
        if (picked == 2) shots::Shoot("towerkin_settings_shots", "rate_three_stars.png");

        s.Tap(panel, "Panel/Rate");
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        EXPECT_TRUE(DataManager::Instance()->PlayerData().RateApp);
        const bool toStore = picked >= RatePanel::STORE_RATE;
        EXPECT_EQ(s.log.Count(STORE_LINE), toStore ? 1 : 0);
        EXPECT_EQ(TextNotify::Instance()->txt_Notify.Get(TextNotify::Instance())->text(),
                  toStore ? "" : std::string(RatePanel::THANKS));
    }
}

TEST(RatePanel, ShownAgainItStartsWithNoStarAndNoWayToSend) {
    SettingsScreens s;
    auto* panel = s.Open<RatePanel>();
    s.Tap(panel, StarPath(3));
    s.Tap(panel, "Panel/Close");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(DataManager::Instance()->PlayerData().RateApp);
    panel = s.Open<RatePanel>();
    for (int i = 0; i < RatePanel::STAR_COUNT; ++i)
        EXPECT_FALSE(s.Shown(panel, StarPath(i) + "/Lit")) << i;
    EXPECT_FALSE(panel->btn_Rate.Get(panel)->interactable);
}

}  // namespace
