/*
 * Builds the coin shop panel and pays coins for a watched video. OnShow writes the reward's amount
 * and, in the level scene, moves the counters; Hide undoes that move. The button leads through
 * OnAdsCoin to PayReward, which hands the payment to CollectionController as a callback or makes
 * it directly. Both ways run the same closure, so the coins and the "coin_earn" event stay
 * together.
 */
#include "meta/skins/ShopFrame.h"

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "level/LevelServices.h"
#include "level_screens/ResultPanelLook.h"
#include "meta/collection/CollectionController.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/RectTransform.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/ItemStackView.h"

using namespace platform;

void ShopFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    // A second Register call finds the name taken and changes nothing.
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* ShopFrame::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<ShopFrame>();
    Object* panel = ResultPanelLook::AddPanel(root, "SHOP");
    // Only the children reached through ChildRef (Reward, AdsCoin, Close) have names tied to paths
    // in the class; the picture and the hint are fixed decoration.
    ResultPanelLook::Picture(panel, "Coins", Sprites::Load("sprites/icons/items/COIN"), {360, 360},
                             {0, 250});
    ScreenKit::AddLabel(panel, "Reward", "", Palette::HEADLINE_FONT, -40,
                        Color::FromHex(Palette::GOLD_LIGHT));
    ScreenKit::AddLabel(panel, "Hint", "Watch a video for free coins", Palette::BODY_FONT, -150,
                        Color::FromHex(Palette::WOOD_DARK))
        ->outlineWidth = 0;
    Button* ads = ScreenKit::AddButton(panel, "AdsCoin", "Free", {520, 170}, -330,
                                       Color::FromHex(Palette::GREEN), nullptr);
    ScreenKit::AddAdBadge(ads->gameObject());
    ScreenKit::AddPictureButton(panel, "Close", "sprites/ui/button_round_red", "sprites/ui/close",
                                {140, 140}, {1, 1}, {-60, -60}, nullptr);
    ResultPanelLook::AddPopIn(frame, root);
    root->SetActive(false);
    return root;
}

void ShopFrame::Awake() {
    FrameBase::Awake();
    ScreenKit::OnClick(this, btn_AdsCoin, &ShopFrame::OnAdsCoin);
    ScreenKit::OnClick(this, btn_Close, &ShopFrame::OnClose);
}

void ShopFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // The label is built empty and filled on each show from `rewardAds`, so it matches what is
    // paid: the default 300 gives "+300".
    if (Text* reward = txt_Reward.Get(this))
        reward->SetText(
            fmt::format("+{}", ItemStackView::FormatAmount(rewardAds.Amount(), "#,##0")));
    // In a level the counters stand where the panel is: they go to their home places meanwhile.
    countersLifted =
        platform::Engine::Current().ActiveScene().buildIndex() == CollectionController::LEVEL_SCENE;
    // In other scenes the flag is false and Hide leaves the counters alone.
    if (countersLifted) CollectionController::TurnOnCounters(true);
}

void ShopFrame::Hide(std::function<void()> onCompleted, bool instant) {
    // Every way of closing ends here, so the counters are restored in this one place. Clearing the
    // flag keeps a second Hide from switching them again.
    if (countersLifted) CollectionController::TurnOnCounters(false);
    countersLifted = false;
    FrameBase::Hide(std::move(onCompleted), instant);
}

void ShopFrame::OnAdsCoin() {
    Ref<ShopFrame> self(this);
    LevelServices::ShowRewarded(
        [self](bool earned) {
            // Nothing is paid if the shop is gone or the video was not watched to its reward.
            if (ShopFrame* shop = self.Get(); shop && earned) shop->PayReward();
        },
        GameEvent::Create("rewarded_video").Add("placement", "Shop"), "Shop");
}

void ShopFrame::PayReward() {
    // Copied, so that `pay` holds the amount itself and not the shop, which may be closed or
    // destroyed before the coins land.
    ItemStack reward = rewardAds;
    auto pay = [reward] {
        // Looked up when the payment runs, not when the flight starts; with no player neither the
        // coins nor the event are recorded.
        PlayerData* player = LevelServices::Player();
        if (!player) return;
        player->AddItem(reward);
        LevelServices::LogEvent(GameEvent::Create("coin_earn")
                                    .Add("value", reward.Amount())
                                    .Add("position", "shop_panel"));
    };
    CollectionController* flights = SceneLookup::Find<CollectionController>();
    Button* button = btn_AdsCoin.Get(this);
    if (!flights || !button) {
        // Nothing to fly with (a scene without the counters): the reward is paid at once.
        pay();
        return;
    }
    // The flight starts from the middle of the pressed button in screen coordinates, with z at 0.
    Vector2 start = RectTransform::Of(button->gameObject())->ScreenRect().center();
    flights->StartCollection(reward, Vector3{start.x, start.y, 0}, pay);
}

void ShopFrame::OnClose() {
    Hide();
}
