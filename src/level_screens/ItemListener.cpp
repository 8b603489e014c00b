/*
 * Keeps up to two labels in step with the saved amount of one item. Start writes the saved amount
 * at once; after that each IteamChange event reaches UpdateAmount, which reads the save again and
 * tweens the labels from cur_int to the new target. The subscription lives from OnEnable to
 * OnDisable, and the shop button is handled apart from the counting.
 */
#include "level_screens/ItemListener.h"

#include <cmath>

#include "data/DataManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/singleton/SceneLookup.h"
#include "foundation/utilities/Extentions.h"
#include "level/LevelServices.h"
#include "meta/skins/ShopFrame.h"
#include "meta/tutorials/TutorialManager.h"
#include "platform/tween/Tweens.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/widgets/ItemStackView.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

int ItemListener::SavedAmount(ItemID id) {
    PlayerData* player = LevelServices::Player();
    return player ? player->GetItemSaveByItemId(id).Amount() : 0;
}

void ItemListener::Write(int amount) {
    std::string text = ItemStackView::FormatAmount(amount, format);
    if (platform::Text* t = txt_Amount.Get(this)) t->SetText(text);
    if (platform::Text* t = txt_Amount2.Get(this)) t->SetText(text);
}

void ItemListener::Awake() {
    platform::Ref<ItemListener> self(this);
    ScreenKit::OnClick(this, btn_Shop, &ItemListener::OnShop);
}

void ItemListener::Start() {
    cur_int = SavedAmount(itemID);
    Write(cur_int);
}

void ItemListener::OnEnable() {
    EventDispatcher::AddListener<EventKey::IteamChange>(this, &ItemListener::UpdateAmount);
}

void ItemListener::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::IteamChange>(this, &ItemListener::UpdateAmount);
    tween.Kill();
}

void ItemListener::UpdateAmount(const EventKey::IteamChange& /*evt*/) {
    // Whatever item changed: completing the running count puts cur_int at its target.
    Extentions::CheckKillTween(tween, true);
    // The amount comes from the save and not from the event, so a change of another item just
    // counts from a number to itself. With cur_int 100 and 150 saved, the labels run from 100 to
    // 150, and a tween value of 124.6 is written as 125.
    int target = SavedAmount(itemID);
    countTarget = target;
    platform::Ref<ItemListener> self(this);
    tween = platform::Tweens::Float(this, static_cast<float>(cur_int), static_cast<float>(target),
                                    COUNT_SECONDS,
                                    [self](float value) {
                                        if (self) self->Write(static_cast<int>(std::lround(value)));
                                    })
                .OnComplete([self] {
                    if (!self) return;
                    // Taken from the integer target, since a float cannot hold every int above
                    // 16,777,216 exactly.
                    self->cur_int = self->countTarget;
                    self->Write(self->countTarget);
                });
}

void ItemListener::OnShop() {
    TutorialManager* tutorials = SceneLookup::Find<TutorialManager>();
    // Tested before the key check, so a key counter gives this notice during a tutorial too.
    if (tutorials && tutorials->HasTutorial()) {
        LevelServices::Notify("Can't open Shop !!");
        return;
    }
    // Keys are not sold.
    if (itemID == ItemID::KEY) return;
    // By name: the scene's frame manager need not list the shop beforehand.
    if (FrameManager* frames = SceneLookup::Find<FrameManager>())
        frames->PushByName(ShopFrame::TEMPLATE_NAME);
}
