#pragma once
// CastleManager: runs the castle scene. When the scene starts it plays one of its tunes, shows
// every room as the player's castle stores it, puts the stored characters on their places (or
// in one of the two courtyards when they have none), starts the coin spawners, and from 3 s on
// asks for an interstitial every `timeCallAds` seconds while the castle shows. It also keeps the
// castle whole on any screen shape: the camera widens its view on narrow screens.

#include <string>
#include <vector>

#include "foundation/singleton/Singleton.h"
#include "meta/castle/CastleCharacterType.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"

class CastleCharacter;
class CastleCoinSpawner;
class CastleRoom;
class CastleRoomArea;
struct CastleCharacterS;

class CastleManager
    : public platform::Cloneable<CastleManager,
                                 Tarvo::InGame::Singleton::Singleton<CastleManager>> {
public:
    // ---- authored ----
    std::vector<platform::Ref<CastleRoom>> lstCastleRooms;
    std::vector<platform::Ref<CastleCharacter>> lstCastleCharacter;  // templates, one per type
    std::vector<platform::Ref<CastleCoinSpawner>> lstCoinSpanwer;
    platform::Ref<platform::Camera> camera;
    platform::Ref<CastleRoomArea> room1;
    platform::Ref<CastleRoomArea> room2;
    float timeCallAds = 6;  // seconds between interstitial requests
    std::vector<std::string> lstMusic{"music/castle"};
    // The camera shows at least this much: half its height and half its width, world units.
    float minHalfHeight = 10;
    float minHalfWidth = 5.625f;

    // ---- run time ----
    std::vector<platform::Ref<CastleCharacter>> lstCharacter;  // the characters placed

    platform::Camera* CastleCamera() const { return camera.Get(); }
    // The first template of that type; else the second template (a type with none).
    CastleCharacter* GetCharacterByID(CastleCharacterType type) const;
    CastleRoom* GetRoomByIndex(int indexRoom) const;

    void Start() override;
    void LateUpdate() override;

private:
    void PlaceCharacter(CastleCharacterS& record);
    void PlaceInArea(CastleCharacter* character);
    platform::Routine CallAds();
};
