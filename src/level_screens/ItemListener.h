#pragma once
// ItemListener: the counter of one item the player holds (coins, keys) with its shop button.
// It shows the saved amount and, on every inventory change, counts to the new amount over half
// a second; a change during a count first jumps the count to its end.

#include <string>

#include "data/ItemID.h"
#include "foundation/events/EventKey.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/screen/Button.h"
#include "platform/screen/Text.h"
#include "ui/common/RunningTween.h"

class ItemListener : public platform::Cloneable<ItemListener> {
public:
    static constexpr float COUNT_SECONDS = 0.5f;

    ItemID itemID = ItemID::COIN;
    platform::ChildRef<platform::Text> txt_Amount{"Amount"};
    platform::ChildRef<platform::Text> txt_Amount2{"Amount2"};  // a second copy; optional
    // "0": the plain number; "#,0": grouped in thousands.
    std::string format = "0";
    platform::ChildRef<platform::Button> btn_Shop{"Shop"};
    int cur_int = 0;  // the amount shown when no count runs; a count's start

    void UpdateAmount(const Tarvo::Base::Events::EventKey::IteamChange& evt);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static int SavedAmount(ItemID id);
    void Write(int amount);
    void OnShop();

    Vesko::Engine::UI::RunningTween tween;
    // The running count's end, kept here so a count's completion fits in its callback without
    // an allocation.
    int countTarget = 0;
};
