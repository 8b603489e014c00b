#pragma once
// CastleRoom: one room of the castle. Locked, it shows its overlay and its price (a coin tag or
// an advertisement tag, both world buttons); open, its decorations. Bought with coins or a
// rewarded advertisement, it is stored open in the player's castle, and the change event shows
// it open again. Characters stand on its places; each entering or leaving is announced to the
// room's listeners (the coin spawners watching it).

#include <cstdint>
#include <functional>
#include <vector>

#include "data/Price.h"
#include "foundation/events/EventKey.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/TextRenderer.h"
#include "platform/screen/ListenerList.h"

class ButtonInGame;
class CastleCharacter;
class CastlePointRoom;

class CastleRoom : public platform::Cloneable<CastleRoom> {
public:
    static constexpr const char* NOT_ENOUGH = "Can't open Room !!";
    static constexpr const char* ADS_NOT_READY = "Ads are not ready !!";

    // ---- authored ----
    int32_t indexRoom = 0;
    Price price;
    platform::Ref<platform::Object> disableObj;  // the locked overlay; locked while it is active
    platform::Ref<ButtonInGame> btn_Ads;
    platform::Ref<ButtonInGame> btn_Coin;
    platform::Ref<platform::TextRenderer> amountCoin;
    std::vector<platform::Ref<CastlePointRoom>> lstPoint;
    std::vector<platform::Ref<platform::Object>> lstGameObjet;  // shown only when open

    // ---- run time ----
    platform::ListenerList<CastlePointRoom*> callback;

    bool IsLock() const;
    const std::vector<platform::Ref<CastlePointRoom>>& LstPoint() const { return lstPoint; }
    int IndexRoom() const { return indexRoom; }
    platform::ListenerId SetCallBack(std::function<void(CastlePointRoom*)> listener);
    // Shows the room as its record says: open, or locked with its price.
    virtual void Show();
    // The first free place that takes `character` (of its type or of any), or null.
    virtual CastlePointRoom* GetPointByCharacter(const CastleCharacter& character);
    CastlePointRoom* GetPointByIndex(int index) const;
    void CharacterMoveInOut(CastlePointRoom* point);

    // The presses of the two price tags.
    void OnClickCoin();
    void OnClickAds();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCastleChange(const Tarvo::Base::Events::EventKey::EventCastleChange& e);
};
