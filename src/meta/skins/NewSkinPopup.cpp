/*
 * Builds a popup that shows the hero in an offered skin and grants that skin after a rewarded
 * video. SetSkin stores the item and dresses the figure, and must come before the video's end,
 * since the reward reads the stored id. The equip button leads through WatchAds to GiveSkin, which
 * changes the player's data and then raises EventSkinChange with the old and the new skin.
 */
#include "meta/skins/NewSkinPopup.h"

#include "data/DataManager.h"
#include "data/SkinItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventKey.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/LevelServices.h"
#include "level_screens/ResultPanelLook.h"
#include "meta/home/SpineUIBase.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/screen/RectTransform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;
using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

void NewSkinPopup::Register() {
    const std::string templateName(TEMPLATE_NAME);
    // The check lets Register be called repeatedly: the builder already there stays.
    if (!Templates::Has(templateName)) Templates::RegisterBuilder(templateName, &BuildTemplate);
}

Object* NewSkinPopup::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<NewSkinPopup>();
    Object* panel = ResultPanelLook::AddPanel(root, "NEW SKIN");
    // The names given to the children are the ends of the ChildRef paths in the class
    // ("Panel/Hero"), so change both together.
    Object* hero = ResultPanelLook::Element(panel, "Hero", {560, 560}, {0, 170})->gameObject();
    auto* figure = hero->AddComponent<SkeletonAnimation>();
    figure->skeletonName = "hero";
    figure->initialAnimation = "idle";
    hero->AddComponent<SkeletonGraphic>()->sizing = SkeletonGraphic::Sizing::Fit;
    hero->AddComponent<SpineUIBase>();
    Button* equip = ScreenKit::AddButton(panel, "Equip", "Get it", {520, 170}, -330,
                                         Color::FromHex(Palette::GREEN), nullptr);
    ScreenKit::AddAdBadge(equip->gameObject());
    ScreenKit::AddPictureButton(panel, "Close", "sprites/ui/button_round_red", "sprites/ui/close",
                                {140, 140}, {1, 1}, {-60, -60}, nullptr);
    ResultPanelLook::AddPopIn(frame, root);
    root->SetActive(false);
    return root;
}

void NewSkinPopup::Awake() {
    FrameBase::Awake();
    ScreenKit::OnClick(this, btnEquip, &NewSkinPopup::WatchAds);
    ScreenKit::OnClick(this, btnClose, &NewSkinPopup::OnClose);
}

void NewSkinPopup::SetSkin(std::string_view skinName, ItemID a) {
    name = std::string(skinName);
    id = a;
    SpineUIBase* spine = skeletonGraphic.Get(this);
    SkeletonAnimation* figure = spine ? spine->AnimSke() : nullptr;
    if (!figure) return;
    if (!name.empty()) figure->skeleton().SetSkin(name);
    // Comes after SetSkin, so that the slots take their attachments from the skin just set.
    figure->skeleton().SetSlotsToSetupPose();
    // Our skins are drawn as a colour over the hero.
    DataManager* data = SceneLookup::Find<DataManager>();
    // A missing item and one that is not a skin both end as null here, and the figure then gets no
    // colour.
    if (auto* skin = data ? dynamic_cast<const SkinItemData*>(data->GetItemDataByID(id)) : nullptr)
        spine->SetSkinByColor(skin->Color());
}

void NewSkinPopup::WatchAds() {
    // The answer comes through a callback that may outlive the popup, so it holds a Ref and checks
    // it instead of using `this`.
    Ref<NewSkinPopup> self(this);
    LevelServices::ShowRewarded(
        [self](bool earned) {
            if (NewSkinPopup* popup = self.Get(); popup && earned) popup->GiveSkin();
        },
        GameEvent::Create("rewarded_video").Add("placement", "NewSkin"), "NewSkin");
}

void NewSkinPopup::GiveSkin() {
    PlayerData* player = LevelServices::Player();
    // Returns before Hide, so with no player or no offered item the popup stays open and nothing
    // is given.
    if (!player || id == ItemID::NONE) return;
    player->AddItem(ItemStack(id, 1));
    Hide();
    // Raised even when the skin was already worn, so every figure shows it again.
    ItemID before = player->SkinID;
    player->SkinID = id;
    EventDispatcher::Dispatch(EventKey::EventSkinChange(before, id));
}

void NewSkinPopup::OnClose() {
    LevelServices::ShowInterstitial("popup_free_skin", nullptr);
    Hide();
}
