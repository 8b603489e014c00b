/*
 * Sets up a castle for a test and gives it gestures to play with. A test calls Open first, which
 * starts the data manager, lets the test edit the player, builds the scene and finds its manager;
 * the lookups by room, spawner and character go through that manager. Gestures take world points,
 * turn them into screen points through the main camera and feed the pointer, running frames
 * between its steps. Results are then read from the characters, the labels or the player's record.
 */
#pragma once
// The castle scene's world as the game builds it, on a headless engine with a data manager,
// the scripted ad mediation and the floating notice, driven through the pointer.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/GameDataFixture.h"
#include "level/SpineBase.h"
#include "meta/castle/ButtonInGame.h"
#include "meta/castle/CastleCharacter.h"
#include "meta/castle/CastleCharacterTemplates.h"
#include "meta/castle/CastleCoinSpawner.h"
#include "meta/castle/CastleManager.h"
#include "meta/castle/CastlePointRoom.h"
#include "meta/castle/CastleRoom.h"
#include "meta/castle/CastleRoomArea.h"
#include "meta/castle/CastleSceneBuilder.h"
#include "platform/core/Object.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/screen/RectTransform.h"
#include "platform/sdk/FakeAdMediation.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/ads/GameAds.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/TextNotify.h"

// `data`, `ads` and `manager` are null until Open has run, so the helpers that use them must not
// be called earlier.
class CastleFixture : public GameDataFixture {
public:
    // Answers an empty string when no animation is on the track.
    static std::string Playing(CastleCharacter* c) {
        platform::TrackEntry entry = c->Spine()->CurrentEntry();
        return entry ? entry.animationName() : "";
    }

protected:
    // The scripted SDK and the screen size are set before Open adds GameAds and builds the scene.
    CastleFixture()
        : sdk(platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>())) {
        platform::Screen::SetSize(1080, 1920);
    }

    // The castle of the player `edit` leaves behind (a new player when it is empty).
    void Open(const std::function<void(PlayerData&)>& edit = nullptr) {
        data = StartDataManager();
        // The edit comes after the data manager has started, since it needs the record, and before
        // the build, so the castle starts from the edited player.
        if (edit) edit(Player());
        ads = h.scene().Create("GameAds")->AddComponent<GameAds>();
        platform::Object* notice = h.scene().Create("Notice");
        platform::RectTransform::Of(notice);
        notice->AddComponent<TextNotify>();
        ScreenKit::AddLabel(notice, "Notify", "", 60, 0);
        CastleSceneBuilder::Build(h.scene());
        h.RunFrames(3);
        manager = h.engine().FindFirstObjectOfType<CastleManager>();
        ASSERT_NE(manager, nullptr);
    }

    PlayerData& Player() { return data->PlayerData(); }
    CastleRoom* Room(int index) const { return manager->GetRoomByIndex(index); }
    CastleCoinSpawner* Spawner(int i) const { return manager->lstCoinSpanwer[i].Get(); }
    CastleCharacter* Character(int indexChar) const {
        // Matches the character's own index, not its place in the list, and skips empty entries.
        // Answers null when none matches.
        for (const auto& c : manager->lstCharacter)
            if (c && c->Index() == indexChar) return c.Get();
        return nullptr;
    }
    const CastleCharacterS& Record(int indexChar) {
        return Player().CastleSave.GetCastleCharacterSByIndex(indexChar);
    }
    static std::string Label(const CastleCoinSpawner* s) { return s->text->text; }

    static platform::Vector2 Screen(platform::Vector2 world) {
        platform::Vector3 s = platform::Camera::main()->WorldToScreen({world.x, world.y, 0});
        return {s.x, s.y};
    }
    static platform::Vector2 Feet(CastleCharacter* c) {
        platform::Vector3 p = c->transform().GetPosition();
        return {p.x, p.y};
    }
    // Over the middle of a room's face.
    platform::Vector2 Over(int room) const {
        platform::Vector3 p = Room(room)->transform().GetPosition();
        return {p.x, p.y + 1.7f};
    }

    // Picks `c` up by its body, carries it over `to` and lets go, then lets the drop land.
    void Drag(CastleCharacter* c, platform::Vector2 to) {
        auto& finger = platform::InputDriver::Get();
        // The finger takes hold one unit above the feet, on the body, but is carried to exactly
        // `to`.
        platform::Vector2 from = Feet(c) + platform::Vector2{0, 1};
        finger.Press(Screen(from));
        h.RunFrames(1);
        // Four equal moves, a frame apart: from x = 0 to x = 8 the finger passes 2, 4, 6 and 8.
        // Each point goes through the camera anew, so a camera that moves during the drag is
        // allowed for.
        for (int i = 1; i <= 4; ++i) {
            float t = static_cast<float>(i) / 4;
            finger.MoveTo(Screen(from + (to - from) * t));
            h.RunFrames(1);
        }
        finger.Release();
        h.RunFrames(1);
        h.RunFor(1.5);
    }
    // A touch on a world point: down, then up.
    void Tap(platform::Vector2 world) {
        auto& finger = platform::InputDriver::Get();
        finger.Press(Screen(world));
        // A frame between press and release lets the scene see the finger down before it goes up.
        h.RunFrames(1);
        finger.Release();
        h.RunFrames(1);
    }
    platform::Vector2 TagOf(int room) const {
        platform::Vector3 p = Room(room)->btn_Coin->transform().GetPosition();
        return {p.x, p.y};
    }
    platform::Vector2 AdsTagOf(int room) const {
        platform::Vector3 p = Room(room)->btn_Ads->transform().GetPosition();
        return {p.x, p.y};
    }

    platform::FakeAdMediation& sdk;
    DataManager* data = nullptr;
    GameAds* ads = nullptr;
    CastleManager* manager = nullptr;
};
