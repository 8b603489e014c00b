#pragma once
// CastleCoinSpawner: pays coins for the characters standing in the rooms it watches. Every
// `timeCheck` seconds (its coin's fill bar shows the cycle) it pays one coin per occupied place
// of its open rooms, flown to the coin counter and added when the flight lands. Its label shows
// the coins of the next payout and changes at once when a character enters or leaves one of its
// rooms. Nothing is paid while the castle scene is closed.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/TextRenderer.h"
#include "ui/common/RunningTween.h"

class CastleRoom;

class CastleCoinSpawner : public platform::Cloneable<CastleCoinSpawner> {
public:
    // ---- authored ----
    float timeCheck = 6;  // seconds per payout cycle
    std::vector<platform::Ref<CastleRoom>> lstRoom;
    platform::Ref<platform::TextRenderer> text;
    platform::Ref<platform::Object> img_coin;
    // The fill of img_coin: its width scale goes from 0 to 1 over a cycle.
    platform::Ref<platform::Transform> fill;

    // ---- run time ----
    Vesko::Engine::UI::RunningTween tween;

    // Occupied places in the open rooms it watches: the coins of one payout.
    int CountCoin() const;
    void Show();
    // Shows, then starts a new cycle.
    void OnStart();
    // How far the running cycle is, 0 to 1.
    float Fill() const { return fillAmount; }

    void Awake() override;
    void OnDisable() override { tween.Kill(); }
    void OnDestroy() override { tween.Kill(); }

private:
    void StartCycle();
    void Payout();
    void SetFill(float amount);

    float fillAmount = 0;
    int shownCount = -1;  // the count on the label, -1 before the first Show
};
