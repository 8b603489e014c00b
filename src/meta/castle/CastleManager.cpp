/*
 * Sets the castle scene up from the player's save and keeps it running. Start shows the rooms,
 * then turns the saved character records into objects, then starts the coin spawners; each step
 * relies on the one before. A character goes to its stored place if that can take it, otherwise to
 * an outside area. After that a routine asks for advertisements and LateUpdate fits the camera to
 * the screen.
 */
#include "meta/castle/CastleManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "level/Draws.h"
#include "level/LevelServices.h"
#include "meta/castle/CastleCharacter.h"
#include "meta/castle/CastleCoinSpawner.h"
#include "meta/castle/CastlePointRoom.h"
#include "meta/castle/CastleRoomArea.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"

namespace {
constexpr float MUSIC_VOLUME = 0.5f;
constexpr float MUSIC_FADE = 0.5f;
constexpr float FIRST_ADS_DELAY = 3;
}  // namespace

CastleCharacter* CastleManager::GetCharacterByID(CastleCharacterType type) const {
    for (const auto& t : lstCastleCharacter)
        if (t && t->CharacterType() == type) return t.Get();
    // A type without a template falls back on the second entry, or on the first when the list has
    // just one, so the saved character can still appear.
    if (lstCastleCharacter.size() > 1) return lstCastleCharacter[1].Get();
    return lstCastleCharacter.empty() ? nullptr : lstCastleCharacter[0].Get();
}

CastleRoom* CastleManager::GetRoomByIndex(int indexRoom) const {
    for (const auto& room : lstCastleRooms)
        if (room && room->IndexRoom() == indexRoom) return room.Get();
    return nullptr;
}

void CastleManager::Start() {
    SoundManager::PlayMusic(DrawName(lstMusic), MUSIC_VOLUME, true, MUSIC_FADE);
    // Must come before the characters: PlaceCharacter asks IsLock, which reads the lock object
    // that Show switches.
    for (auto& room : lstCastleRooms)
        if (room) room->Show();
    if (PlayerData* player = LevelServices::Player()) {
        // Each record is found again by the character's number while it is placed, which
        // never appends: the references stay valid through the loop.
        auto& records = player->CastleSave.lstCastleCharacterS;
        for (size_t i = 0; i < records.size(); ++i)
            PlaceCharacter(records[i]);
    }
    // After the characters, so the first label counts those already standing in open rooms.
    for (auto& spawner : lstCoinSpanwer)
        if (spawner) spawner->OnStart();
    StartRoutine(CallAds());
}

void CastleManager::PlaceCharacter(CastleCharacterS& record) {
    CastleCharacter* templ = GetCharacterByID(record.Type);
    if (!templ) {
        platform::Log::Error("[CastleManager] No character template to place a character with");
        return;
    }
    auto* character = platform::Instantiate(templ, &transform());
    if (!character) return;
    // The number must be set before CharacterIn, which writes to the saved record found by that
    // number.
    character->SetIndex(record.IndexChar);
    lstCharacter.emplace_back(character);
    // A record with room -1 skips the search and goes straight to an outside area.
    if (record.IndexRoom != -1) {
        CastleRoom* room = GetRoomByIndex(record.IndexRoom);
        CastlePointRoom* place = room ? room->GetPointByIndex(record.IndexPosition) : nullptr;
        // The place must exist, its room must be open and nobody may stand there; of two records
        // naming the same place, the first in the list gets it.
        if (place && !room->IsLock() && !place->Character()) {
            character->transform().SetParent(&place->transform(), false);
            character->transform().localPosition = {};
            character->point = nullptr;
            place->CharacterIn(character);
            character->CheckDance();
            return;
        }
        // A stored place this castle cannot give (no such room or place, a locked room, or
        // one taken already): the character waits in a courtyard instead of being lost.
        platform::Log::Error(fmt::format(
            "[CastleManager] Character {} cannot stand in room {} place {}; it waits outside",
            record.IndexChar, record.IndexRoom, record.IndexPosition));
        // The record is a reference into the player's castle save, so this clears the stored place
        // itself and leaves the character free to be placed anew.
        record.IndexRoom = -1;
        record.IndexPosition = -1;
    }
    PlaceInArea(character);
    character->CheckDance();
}

void CastleManager::PlaceInArea(CastleCharacter* character) {
    CastleRoomArea* area = platform::Random::Range(0, 2) == 0 ? room1.Get() : room2.Get();
    // If the drawn area is missing the other one is used; with neither, the character stays where
    // it was created.
    if (!area) area = room1 ? room1.Get() : room2.Get();
    if (!area) return;
    float range = area->rangeRoomRandom;
    platform::Vector3 at = area->transform().GetPosition();
    // Spreads the characters sideways so they do not pile up on one spot: an area at x = 4 with a
    // range of 1.5 gives an x from 2.5 to 5.5.
    at.x += platform::Random::Range(-range, range);
    character->transform().SetPosition(at);
}

// With the default interval of 6 s the requests come about 3, 9 and 15 s after the start, and so
// on until the routine ends.
platform::Routine CastleManager::CallAds() {
    co_await platform::WaitSeconds{FIRST_ADS_DELAY};
    for (;;) {
        LevelServices::ShowInterstitial("", nullptr);
        co_await platform::WaitSeconds{timeCallAds};
    }
}

void CastleManager::LateUpdate() {
    platform::Camera* cam = camera.Get();
    int width = platform::Screen::width(), height = platform::Screen::height();
    // A screen size of zero would break the aspect division below, so the camera keeps its last
    // size.
    if (!cam || width <= 0 || height <= 0) return;
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The larger need wins. With the defaults, 1080 x 1920 has an aspect of 0.5625 and needs 10
    // either way; 1080 x 2400 has 0.45, so the width asks for 5.625 / 0.45 = 12.5 and the view
    // grows taller.
    cam->orthographicSize = std::max(minHalfHeight, minHalfWidth / aspect);
}
