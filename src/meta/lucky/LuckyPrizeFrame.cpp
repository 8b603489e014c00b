/*
 * Runs one showing of the card game on three values: turnOpen counts the picks, inGame says the
 * keys are paid, and gathered counts the cards that reached the middle. OnShow draws the prizes
 * and lays them out shuffled, OnPlay takes the keys and gathers the cards, and Deal sends them
 * back ready to be picked. Each pick arrives at HalderReward, which takes the prize by the pick's
 * number. GenderButton derives the button on offer from turnOpen, inGame and the key count, so it
 * must run after these change. Moves, flights and videos finish later, so their callbacks hold
 * Refs and test them.
 */
#include "meta/lucky/LuckyPrizeFrame.h"

#include "data/DataManager.h"
#include "data/SkinItemData.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/RewardFlight.h"
#include "meta/collection/RewardScreenLook.h"
#include "platform/core/Object.h"
#include "platform/time/Random.h"
#include "services/ads/GameAds.h"
#include "services/analytics/GameFirebase.h"
#include "ui/kit/ButtonWiring.h"

namespace {

DataManager* Data() {
    return SceneLookup::Find<DataManager>();
}

ItemStack CoinPrize() {
    // Range leaves out its upper bound, so the + 1 lets COIN_MAX itself be drawn.
    return ItemStack(ItemID::COIN, platform::Random::Range(LuckyPrizeFrame::COIN_MIN,
                                                           LuckyPrizeFrame::COIN_MAX + 1));
}

void SetShown(platform::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

LuckyPrizeView* LuckyPrizeFrame::View(int index) {
    if (index < 0 || index >= static_cast<int>(lstView.size())) return nullptr;
    return lstView[static_cast<size_t>(index)].Get(this);
}

void LuckyPrizeFrame::Awake() {
    FrameBase::Awake();
    RewardScreenLook::WireClose(this);
    ScreenKit::OnClick(this, btn_GetReward, &LuckyPrizeFrame::OnPlay);
    ScreenKit::OnClick(this, btn_GetAdsReward, &LuckyPrizeFrame::OnAdsPick);
    ScreenKit::OnClick(this, btn_Emerald, &LuckyPrizeFrame::OnAdsKey);
}

void LuckyPrizeFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // The counters are reset before GenderButton, which reads turnOpen and inGame to choose the
    // button.
    turnOpen = 0;
    gathered = 0;
    inGame = false;
    GenderButton();
    CreateReward();
    // The faces are shuffled in a copy: PrizeOfTurn reads lstCoin and lstSkill in the order they
    // were drawn, and that order must stay.
    lstAllReward = lstCoin;
    lstAllReward.insert(lstAllReward.end(), lstSkill.begin(), lstSkill.end());
    Shuffle(lstAllReward);
    for (int k = 0; k < static_cast<int>(lstView.size()); ++k) {
        LuckyPrizeView* card = View(k);
        if (!card) continue;
        card->Init(this);
        if (k < static_cast<int>(lstAllReward.size()))
            card->Show(lstAllReward[static_cast<size_t>(k)]);
        card->Reset();
    }
}

// Each of the six draws adds one entry to one list or the other, so the total is 3 + 6 = 9, one
// for each card. With four candidates, three skins are drawn before a single one is left, and the
// other three draws give coins: six coin prizes and three skins. Without a DataManager there are
// no candidates, and all nine are coins.
void LuckyPrizeFrame::CreateReward() {
    lstCoin.clear();
    lstSkill.clear();
    for (int i = 0; i < AMOUNT_GET_REWARD; ++i)
        lstCoin.push_back(CoinPrize());
    std::vector<ItemID> candidates;
    if (DataManager* data = Data())
        for (const SkinItemData& skin : data->LstItemSkin())
            if (!data->PlayerData().Enought(skin.ItemID()) && skin.ItemID() != ItemID::Skin_3)
                candidates.push_back(skin.ItemID());
    for (int i = 0; i < SKIN_DRAWS; ++i) {
        // The last candidate is never taken, as the game has always drawn.
        if (candidates.size() >= 2) {
            int at = platform::Random::Range(0, static_cast<int>(candidates.size()));
            lstSkill.emplace_back(candidates[static_cast<size_t>(at)], 1);
            // Removed once drawn, so that a later draw cannot give the same skin again.
            candidates.erase(candidates.begin() + at);
        } else {
            lstCoin.push_back(CoinPrize());
        }
    }
}

void LuckyPrizeFrame::Shuffle(std::vector<ItemStack>& list) {
    // Each pass fixes the last open place with a random entry from the places up to and including
    // it. For nine entries the first pass draws j from 0 to 8 and swaps with place 8; lists of
    // none or one stay as they are.
    for (int i = static_cast<int>(list.size()); i >= 2; --i) {
        int j = platform::Random::Range(0, i);
        std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(i - 1)]);
    }
}

// The result points into lstCoin or lstSkill, so it holds only until CreateReward refills them.
// Turn 1 gives lstCoin[0], turn 3 gives lstCoin[2], and turn 4 goes on to the skins.
const ItemStack* LuckyPrizeFrame::PrizeOfTurn(int turn) const {
    if (turn >= 1 && turn <= AMOUNT_GET_REWARD)
        return static_cast<size_t>(turn - 1) < lstCoin.size()
                   ? &lstCoin[static_cast<size_t>(turn - 1)]
                   : nullptr;
    if (turn != AMOUNT_GET_REWARD + 1) return nullptr;
    // The sixth skin drawn; fewer are drawn with the skins the game has, so the last one
    // drawn, or the first coin prize not yet paid when no skin was drawn at all.
    if (lstSkill.size() >= SKIN_DRAWS) return &lstSkill[SKIN_DRAWS - 1];
    if (!lstSkill.empty()) return &lstSkill.back();
    return lstCoin.size() > AMOUNT_GET_REWARD ? &lstCoin[AMOUNT_GET_REWARD] : nullptr;
}

void LuckyPrizeFrame::HalderReward(LuckyPrizeView* view) {
    if (!view) return;
    // Counted before the lookup because turns are one-based: the first pick asks for turn 1.
    turnOpen += 1;
    const ItemStack* found = PrizeOfTurn(turnOpen);
    if (!found) return;
    // Copied because the callbacks below run later, when a new showing may have refilled the
    // lists.
    const ItemStack prize = *found;
    // Replaces the face the card had in the layout, so the card opens on what this turn pays.
    view->Show(prize);
    platform::Ref<LuckyPrizeView> card(view);
    // The prize is added when its flight ends, after the card has opened. The chain does not touch
    // the frame, and if the card is gone by then the prize is still paid and the logged amount
    // comes from the copy.
    view->SetOpen(true, [card, prize] {
        RewardFlight::FromCentre(prize, [card, prize] {
            if (DataManager* data = Data()) data->PlayerData().AddItem(prize);
            int shown = card ? card->Model().Amount() : prize.Amount();
            GameFirebase::LogEvent(
                GameEvent::Create("coin_earn").Add("value", shown).Add("position", "lucky_prize"));
        });
    });
    // The third pick shuts the cards until a video opens them again, and the fourth shuts them
    // once more.
    if (turnOpen >= AMOUNT_GET_REWARD) SetAllDisable(true);
    GenderButton();
}

// Hides all three buttons first, so at most one is on show, which matters as the template puts
// them in the same place. After one, two or four picks none is offered.
void LuckyPrizeFrame::GenderButton() {
    SetShown(btn_GetReward.Get(this), false);
    SetShown(btn_GetAdsReward.Get(this), false);
    SetShown(btn_Emerald.Get(this), false);
    if (turnOpen == AMOUNT_GET_REWARD) {
        SetShown(btn_GetAdsReward.Get(this), true);
    } else if (turnOpen == 0) {
        DataManager* data = Data();
        int keys = data ? data->PlayerData().GetItemSaveByItemId(ItemID::KEY).Amount() : 0;
        // A second press before any pick would take three more keys for the same cards.
        if (keys >= AMOUNT_GET_REWARD && !inGame)
            SetShown(btn_GetReward.Get(this), true);
        else if (keys < AMOUNT_GET_REWARD)
            SetShown(btn_Emerald.Get(this), true);
    }
}

void LuckyPrizeFrame::OnPlay() {
    DataManager* data = Data();
    if (!data || turnOpen != 0 || inGame) return;
    // When the keys cannot be taken, it returns before any state or card has changed.
    if (!data->PlayerData().RemoveItem(ItemStack(ItemID::KEY, AMOUNT_GET_REWARD))) return;
    inGame = true;
    // No pick while the cards are on their way to the middle and back.
    SetAllDisable(true);
    platform::Ref<LuckyPrizeFrame> self(this);
    for (int k = 0; k < static_cast<int>(lstView.size()); ++k) {
        LuckyPrizeView* card = View(k);
        if (!card) continue;
        card->SetOpen(false, nullptr);
        card->Move(false, [self] {
            LuckyPrizeFrame* frame = self.Get();
            // Each arriving card adds one, and with nine cards the ninth starts Deal. The count is
            // compared with the whole of lstView, so each entry has to resolve to a card.
            if (frame && ++frame->gathered == static_cast<int>(frame->lstView.size()))
                frame->Deal();
        });
    }
    GenderButton();
}

void LuckyPrizeFrame::Deal() {
    platform::Ref<LuckyPrizeFrame> self(this);
    for (int k = 0; k < static_cast<int>(lstView.size()); ++k)
        if (LuckyPrizeView* card = View(k))
            card->Move(true, [self, card = platform::Ref<LuckyPrizeView>(card)] {
                // Each card opens to picks as it lands, so the player may pick while others are
                // still moving. One that lands after the third pick must stay shut, hence the test
                // of turnOpen.
                if (self && self->turnOpen < AMOUNT_GET_REWARD && card) card->SetDisable(false);
            });
    gathered = 0;
}

void LuckyPrizeFrame::SetAllDisable(bool disable) {
    for (int k = 0; k < static_cast<int>(lstView.size()); ++k)
        if (LuckyPrizeView* card = View(k)) card->SetDisable(disable);
}

void LuckyPrizeFrame::OnAdsPick() {
    GameAds* ads = SceneLookup::Find<GameAds>();
    // Hidden before the video starts, so a second press cannot ask for another one.
    SetShown(btn_GetAdsReward.Get(this), false);
    if (!ads) return;
    platform::Ref<LuckyPrizeFrame> self(this);
    ads->ShowRewarded(
        [self](bool earned) {
            // An earned video reopens the cards, and the next one tapped becomes turn 4 in
            // HalderReward.
            if (earned && self) self->SetAllDisable(false);
        },
        GameEvent::Create("rewarded_video").Add("placement", "LuckyPrize"), "LuckyPrize");
}

void LuckyPrizeFrame::OnAdsKey() {
    GameAds* ads = SceneLookup::Find<GameAds>();
    if (!ads) return;
    platform::Ref<LuckyPrizeFrame> self(this);
    ads->ShowRewarded(
        [self](bool earned) {
            if (!earned) return;
            const ItemStack key(ItemID::KEY, 1);
            platform::Button* button = self ? self->btn_Emerald.Get(self.Get()) : nullptr;
            platform::Object* from = button ? button->gameObject() : nullptr;
            // The key flies from the button and is added on arrival, even when the frame is gone
            // by then. GenderButton runs after that, so a player going from two keys to three sees
            // the play button replace this one.
            RewardFlight::FromElement(key, from, [self, key] {
                if (DataManager* data = Data()) data->PlayerData().AddItem(key);
                if (self) self->GenderButton();
            });
        },
        GameEvent::Create("rewarded_video").Add("placement", "LuckyPrize"), "LuckyPrize");
}

// Gives a key at once, with no video or flight, and refreshes the button for the new count.
void LuckyPrizeFrame::AddKey() {
    if (DataManager* data = Data()) data->PlayerData().AddItem(ItemStack(ItemID::KEY, 1));
    GenderButton();
}
