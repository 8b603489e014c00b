#pragma once
// The level scene with its HUD: the level fixture's board, the frames canvas with the HUD and
// the weapon bag, the floating notice, the reward flights, and a scripted advertising SDK
// behind GameAds.

#include <string>

#include "level/LevelFixture.h"
#include "level_screens/BagPanel.h"
#include "level_screens/GamePanel.h"
#include "meta/collection/CollectionController.h"
#include "platform/core/Engine.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
#include "platform/sdk/FakeAdMediation.h"
#include "platform/sdk/FakeAnalytics.h"
#include "services/ads/GameAds.h"
#include "support/RewardedVideos.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/TextNotify.h"

class HudScene : public LevelScene {
public:
    explicit HudScene(int savedLevel = 0)
        : sdk(platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>())),
          analytics(platform::AnalyticsClient::Use(std::make_unique<platform::FakeAnalytics>())) {
        Data().PlayerData().Level = savedLevel;
        GamePanel::Register();
        BagPanel::Register();
        platform::ActivationBatch batch;
        platform::Object* canvas = ScreenKit::AddCanvas(harness.scene(), "Game Canvas", 0);
        auto* frames = platform::RectTransform::Of(canvas->CreateChild("Frames"));
        frames->Stretch();
        auto* manager = canvas->AddComponent<FrameManager>();
        manager->root = &frames->transform();
        manager->AddFrameTemplate(GamePanel::TEMPLATE_NAME);
        manager->AddFrameTemplate(BagPanel::TEMPLATE_NAME);
        auto* notice = canvas->CreateChild("Notice");
        notice->AddComponent<TextNotify>();
        ScreenKit::AddLabel(notice, "Notify", "", 64, 0);
        ads = harness.scene().Create("GameAds")->AddComponent<GameAds>();
        platform::Instantiate(
            CollectionController::BuildTemplate()->GetComponent<CollectionController>());
    }

    DataManager& Data() { return *harness.engine().FindFirstObjectOfType<DataManager>(); }
    GamePanel* Panel() { return harness.engine().FindFirstObjectOfType<GamePanel>(); }
    GamePanelWeapon* WeaponBlock() { return Panel() ? Panel()->GamepanelWeapon() : nullptr; }
    BagPanel* Bag() { return harness.engine().FindFirstObjectOfType<BagPanel>(); }
    std::string Notice() {
        TextNotify* notify = harness.engine().FindFirstObjectOfType<TextNotify>();
        platform::Text* text = notify ? notify->txt_Notify.Get(notify) : nullptr;
        return text ? text->text() : std::string();
    }
    // The next rewarded video is watched to its reward (true) or closed early (false).
    void NextRewarded(bool earned) { testing_videos::NextRewarded(sdk, earned); }
    int RewardedShows() const { return testing_videos::RewardedShows(sdk); }
    static void Press(platform::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }

    platform::FakeAdMediation& sdk;
    platform::FakeAnalytics& analytics;
    GameAds* ads = nullptr;
};

// A level of one enemy of power 1 under a hero of power 5, with `goal` on the floor when set.
inline std::string SmallLevel(const std::string& goal = "") {
    std::string pieces = Piece(CharID::E_Bua, 1);
    if (!goal.empty()) pieces = goal + "," + pieces;
    return LevelJson(5, TowerOf({FloorOf({pieces})}));
}
