/*
 * Shows a castle room as locked or open and sells its opening for coins or an advertisement. A
 * successful purchase does not touch the scene directly: StoreOpen writes to the player's castle,
 * the change event comes back to OnCastleChange, and Show switches the objects. The room also
 * passes its places' arrivals and departures on to its listeners and finds places by character or
 * number.
 */
#include "meta/castle/CastleRoom.h"

#include <string>

#include "level/LevelServices.h"
#include "meta/castle/ButtonInGame.h"
#include "meta/castle/CastlePointRoom.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {
constexpr const char* SOUND_UNLOCK = "sounds/unlock";

// Stores the room open in the player's castle; its change event re-shows every room of that
// number. Written to the record even when the room itself is gone by then (an advertisement
// that ends after the scene changed), so a reward earned is never lost.
void StoreOpen(int indexRoom) {
    PlayerData* player = LevelServices::Player();
    if (!player) return;
    player->CastleSave.Add(CastleRoomS{indexRoom, true});
    SoundManager::PlaySound(SOUND_UNLOCK);
}

void SetShown(const platform::Ref<platform::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// The lock state is read from the scene object, not from the save, so it is current only after
// Show has run. A room without a lock object counts as open.
bool CastleRoom::IsLock() const {
    return disableObj && disableObj->activeSelf();
}

platform::ListenerId CastleRoom::SetCallBack(std::function<void(CastlePointRoom*)> listener) {
    return callback.AddListener(std::move(listener));
}

void CastleRoom::Awake() {
    platform::Ref<CastleRoom> self(this);
    if (btn_Ads)
        btn_Ads->eventOnClick.AddListener([self] {
            if (self) self->OnClickAds();
        });
    if (btn_Coin)
        btn_Coin->eventOnClick.AddListener([self] {
            if (self) self->OnClickCoin();
        });
    // Gives the places their owner, whose number they write into character records and through
    // which they announce changes.
    for (auto& point : lstPoint)
        if (point) point->Init(this);
}

void CastleRoom::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventCastleChange>(this, &CastleRoom::OnCastleChange);
}

void CastleRoom::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::EventCastleChange>(this, &CastleRoom::OnCastleChange);
}

void CastleRoom::OnCastleChange(const EventKey::EventCastleChange& e) {
    // The event reaches the enabled rooms alike, so the number picks out the one it concerns.
    if (e.RoomS.Index == indexRoom) Show();
}

void CastleRoom::Show() {
    PlayerData* player = LevelServices::Player();
    // Without a player the room is shown locked.
    bool open = player && player->CastleSave.GetCastleRoomSByIndex(indexRoom).UnLock;
    if (open) {
        SetShown(disableObj, false);
        for (auto& o : lstGameObjet)
            SetShown(o, true);
        return;
    }
    for (auto& o : lstGameObjet)
        SetShown(o, false);
    SetShown(disableObj, true);
    // One of the two buttons is shown, by the kind of price; the coin label is filled only when
    // the price is not an advertisement.
    bool byAds = price.Type == Price::PriceType::ADS;
    if (btn_Ads) btn_Ads->gameObject()->SetActive(byAds);
    if (btn_Coin) btn_Coin->gameObject()->SetActive(!byAds);
    if (!byAds && amountCoin) amountCoin->SetText(std::to_string(price.ItemStackDetail.Amount()));
}

// The first fitting place in list order wins, so the order of lstPoint decides which place fills
// first; null means that none is free for this character.
CastlePointRoom* CastleRoom::GetPointByCharacter(const CastleCharacter& character) {
    for (auto& point : lstPoint)
        if (point && point->Fits(character)) return point.Get();
    return nullptr;
}

CastlePointRoom* CastleRoom::GetPointByIndex(int index) const {
    for (auto& point : lstPoint)
        if (point && point->Index() == index) return point.Get();
    return nullptr;
}

void CastleRoom::CharacterMoveInOut(CastlePointRoom* point) {
    callback.Invoke(point);
}

void CastleRoom::OnClickCoin() {
    // A click on a room that is already open must not charge the player again.
    if (!IsLock()) return;
    PlayerData* player = LevelServices::Player();
    // The price is taken before the room is stored open; a missing player and a failed removal
    // both end in the same notice and leave the room locked.
    if (!player || !player->RemoveItem(price.ItemStackDetail)) {
        LevelServices::Notify(NOT_ENOUGH);
        return;
    }
    StoreOpen(indexRoom);
}

void CastleRoom::OnClickAds() {
    if (!IsLock()) return;
    // The number is copied so the callback does not need the room, which may be gone when the
    // advertisement ends.
    int index = indexRoom;
    LevelServices::ShowRewarded(
        [index](bool rewarded) {
            // Without a reward nothing is stored, so the room stays locked and can be tried again.
            if (!rewarded) {
                LevelServices::Notify(ADS_NOT_READY);
                return;
            }
            StoreOpen(index);
        },
        std::nullopt, "");
}
