/*
 * Runs the prize wheel from idle turning through a spin to the payout. Both buttons end in Spin,
 * which tweens the wheel to a random cell; PayWhenResting then reads the prize from the cell the
 * pointer touches, and the reward flight's callback adds it to the inventory. isWheel is set from
 * the start of a spin until that callback and blocks further spins. The stored spin time decides
 * whether a spin is free, while canGetFree remembers only what the buttons last showed.
 */
#include "meta/spin/SpinFrame.h"

#include <cmath>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "foundation/utilities/Extentions.h"
#include "meta/collection/RewardFlight.h"
#include "meta/collection/RewardScreenLook.h"
#include "platform/system/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "services/ads/GameAds.h"
#include "services/analytics/GameFirebase.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/widgets/TextNotify.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

constexpr const char* SPINNING = "The wheel is spinning !";

PlayerData* Player() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? &data->PlayerData() : nullptr;
}

void Notice(std::string_view text) {
    if (TextNotify* notify = SceneLookup::Find<TextNotify>()) notify->Show(text);
}

}  // namespace

// Lands on a multiple of 45. For 50, r is 5 and the result 45; for -50, r is 5 and the result -50
// + 5 - 45 = -90. A negative angle already on a cell still moves one on, -45 to -90, while 0
// returns at once and logs nothing.
float SpinFrame::TargetCell(float z) {
    if (z == 0) return z;
    float r = std::fmod(std::fabs(z), CELL_ANGLE);
    float snapped = z > 0 ? z - r : z + r - CELL_ANGLE;
    platform::Log::Info(
        fmt::format("AngleSpin:(0.00, 0.00, {:.2f})vs{}vs(0.00, 0.00, {:.2f})", z, r, snapped));
    return snapped;
}

void SpinFrame::Awake() {
    FrameBase::Awake();
    RewardScreenLook::WireClose(this);
    ScreenKit::OnClick(this, btn_FreeSpin, &SpinFrame::OnFreeSpin);
    ScreenKit::OnClick(this, btn_AdsSpin, &SpinFrame::OnAdsSpin);
}

void SpinFrame::OnEnable() {
    FrameBase::OnEnable();
    EventDispatcher::AddListener<EventKey::SpinChange>(this, &SpinFrame::OnSpinChange);
}

void SpinFrame::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::SpinChange>(this, &SpinFrame::OnSpinChange);
    // Listening and turning end together; a spin cut off here never reaches its payout.
    StopWheel();
    FrameBase::OnDisable();
}

void SpinFrame::OnDestroy() {
    StopWheel();
    FrameBase::OnDestroy();
}

void SpinFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Stops at the shorter list, so a cell without a reward keeps what it had.
    for (size_t i = 0; i < lstView.size() && i < lstReward.size(); ++i)
        if (ItemStackView* view = lstView[i].Get(this)) view->Show(lstReward[i]);
    // The previous tween goes first, or reopening would leave two tweens turning one wheel.
    StopWheel();
    if (platform::Transform* w = wheel.Get(this))
        tween = platform::Tweens::LocalRotate(*w, -360, IDLE_TURN_TIME,
                                              platform::RotateMode::LocalAxisAdd)
                    .SetEase(platform::Ease::Linear)
                    .SetLoops(-1, platform::LoopType::Incremental);
    // A spin cut short by closing never reaches the code that clears this, and the buttons would
    // go on answering that the wheel is spinning.
    isWheel = false;
    ShowBtnFree();
}

void SpinFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FrameBase::Hide(std::move(onCompleted), instant);
    StopWheel();
}

// Ends both the tween and a PayWhenResting still waiting for its frame. It leaves isWheel alone,
// which Spin relies on, having set it just before the call.
void SpinFrame::StopWheel() {
    Extentions::CheckKillTween(tween, false);
    StopAllRoutines();
}

void SpinFrame::ShowBtnFree() {
    PlayerData* player = Player();
    canGetFree = player && player->SpinSave.CanGetFree();
    // Group 0 is the free button and group 1 the waiting time, in the order the template lists
    // them.
    if (DisplayObjects* groups = obj_FreeSpin.Get(this)) groups->Active({canGetFree ? 0 : 1});
    if (canGetFree || !player) return;
    CountDown* clock = countDown.Get(this);
    if (!clock) return;
    double left = player->SpinSave.TimeGetReward().SecondsSince(platform::Clock::Now());
    // Whole seconds, rounded up: the last fraction must not end the count while the spin is
    // not yet free (the refresh would start a count of nothing, again and again).
    platform::Ref<SpinFrame> self(this);
    // When the count ends, ShowBtnFree reads the stored time again and either shows the button or
    // starts a new count. The Ref covers a screen that is gone by then.
    clock->Show(static_cast<float>(std::ceil(left)), [self] {
        if (SpinFrame* frame = self.Get()) frame->ShowBtnFree();
    });
}

void SpinFrame::OnSpinChange(EventKey::SpinChange) {
    PlayerData* player = Player();
    // Redraws only when the stored state differs from the one shown. A SpinChange raised slightly
    // early by ListenerManager therefore changes nothing here.
    if (player && player->SpinSave.CanGetFree() != canGetFree) ShowBtnFree();
}

void SpinFrame::OnFreeSpin() {
    if (isWheel) {
        Notice(SPINNING);
        return;
    }
    // The free button is there only while the spin was free at the last refresh; a press
    // that comes after the free time was taken elsewhere spins nothing.
    PlayerData* player = Player();
    if (!player || !player->SpinSave.CanGetFree()) {
        // Replaces the outdated button with the countdown.
        ShowBtnFree();
        return;
    }
    // The free spin is spent before the wheel moves, so closing the screen midway does not give it
    // back. It also has to precede the dispatch below, whose listeners read the stored time.
    player->SpinSave.SetTimeStart();
    Spin();
    // Brings up the countdown here through OnSpinChange and starts the one in ListenerManager.
    EventDispatcher::Dispatch(EventKey::SpinChange(false));
}

void SpinFrame::OnAdsSpin() {
    if (isWheel) {
        Notice(SPINNING);
        return;
    }
    GameAds* ads = SceneLookup::Find<GameAds>();
    if (!ads) {
        Notice("Ads are not ready!");
        return;
    }
    platform::Ref<SpinFrame> self(this);
    ads->ShowRewarded(
        [self](bool earned) {
            // The video can outlast the screen, so the frame is looked up again when the result
            // arrives.
            SpinFrame* frame = self.Get();
            if (!frame) return;
            if (!earned) {
                Notice("Ads are not ready!");
                return;
            }
            // The screen was closed while the video played, or a spin began meanwhile.
            if (!frame->gameObject()->activeInHierarchy() || frame->isWheel) return;
            // The stored spin time is not touched, so a video spin leaves the free countdown
            // running.
            frame->Spin();
        },
        GameEvent::Create("rewarded_video").Add("placement", "DoSpinAds"), "DoSpinAds");
}

void SpinFrame::Spin() {
    platform::Transform* w = wheel.Get(this);
    if (!w || lstView.empty()) return;
    isWheel = true;
    StopWheel();
    // Starts the spin from a whole cell instead of wherever the idle turn had got to.
    w->localRotation = TargetCell(w->localRotation);
    int k = platform::Random::Range(0, static_cast<int>(lstView.size()));
    // For k = 3 the target is -1440 - 135 = -1575 degrees, four full turns and three cells. Since
    // the cells are also laid out clockwise, cell 8 - 3 = 5 ends at the top, so k is not the index
    // of the prize.
    float target = -SPIN_TURNS - CELL_ANGLE * static_cast<float>(k);
    platform::Ref<SpinFrame> self(this);
    tween =
        platform::Tweens::LocalRotate(*w, target, SPIN_TIME, platform::RotateMode::FastBeyond360)
            .SetEase(spinCurve)
            .OnComplete([self] {
                // Paying is a routine because it has to wait a frame, and StopWheel can still
                // cancel it there.
                if (SpinFrame* frame = self.Get()) frame->StartRoutine(frame->PayWhenResting());
            });
}

platform::Routine SpinFrame::PayWhenResting() {
    // The pointer meets the resting cell in the physics step after the wheel's last move.
    co_await platform::NextFrame{};
    SpinArrow* pointer = arrow.Get(this);
    ItemStackView* cell = pointer ? pointer->ViewCol() : nullptr;
    if (!cell) {
        platform::Log::Warning("[DATA] The wheel stopped with no cell under the pointer");
        // Nothing is paid, but the flag must be cleared or no further spin could start while the
        // screen stays open.
        isWheel = false;
        co_return;
    }
    // A copy, so the prize paid does not depend on the cell during the flight.
    const ItemStack prize = cell->Model();
    platform::Ref<SpinFrame> self(this);
    // The payment needs only the player, not the screen: once the flight has begun, closing the
    // screen does not by itself stop this callback from adding the prize.
    RewardFlight::FromElement(prize, cell->gameObject(), [self, prize] {
        if (PlayerData* player = Player()) player->AddItem(prize);
        GameFirebase::LogEvent(GameEvent::Create("coin_earn")
                                   .Add("value", prize.Amount())
                                   .Add("position", "spin_panel"));
        // Cleared only after the prize has been handed over, so a new spin cannot overlap the
        // flight.
        if (SpinFrame* frame = self.Get()) frame->isWheel = false;
    });
}
