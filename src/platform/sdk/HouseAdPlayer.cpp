/*
 * Plays one full-screen ad at a time, driven by the engine's event phase: Play stores the request
 * and its start time, Step pays the reward and moves the countdown, and Close ends the ad and
 * reports it. Presses check the same state, so one that arrives with nothing on screen does
 * nothing. The view is only handed the screen worked out here, which lets it be swapped in the
 * middle of an ad.
 */
#include "platform/sdk/HouseAdPlayer.h"

#include <algorithm>

#include "platform/sdk/HeadlessHouseAdView.h"
#include "platform/sdk/SdkHandler.h"
#include "platform/time/Time.h"

namespace platform {

namespace {
// Fixed steps add up to a hair under a whole number of seconds.
constexpr double kEpsilon = 1e-6;
}  // namespace

HouseAdPlayer::HouseAdPlayer(Engine& engine) : view_(std::make_unique<HeadlessHouseAdView>()) {
    engine.AddStep(Phase::Events, [this] { Step(); });
}

HouseAdPlayer& HouseAdPlayer::Current() {
    return Engine::Current().GetService<HouseAdPlayer>();
}

bool HouseAdPlayer::Play(HouseAdShow show) {
    if (showing_) return false;
    showing_ = true;
    show_ = std::move(show);
    startedAt_ = Time::realtimeAsDouble();
    rewardPaid_ = false;
    screen_.kind = show_.kind;
    screen_.placement = show_.placement;
    UpdateScreen();
    view_->OpenFullScreen(screen_);
    return true;
}

void HouseAdPlayer::UpdateScreen() {
    double elapsed = Time::realtimeAsDouble() - startedAt_ + kEpsilon;
    bool hasReward = show_.rewardAfterSeconds >= 0;
    // Counts down to the reward while it is unpaid, then to the close button. With the reward at 5
    // and closing at 0, about 3 seconds are left after 2, and none once the reward is paid.
    double target =
        hasReward && !rewardPaid_ ? show_.rewardAfterSeconds : show_.closableAfterSeconds;
    screen_.secondsLeft = std::max(0.0, target - elapsed);
    screen_.closable = elapsed >= show_.closableAfterSeconds;
    screen_.rewardEarned = rewardPaid_;
}

void HouseAdPlayer::Step() {
    if (!showing_) return;
    double elapsed = Time::realtimeAsDouble() - startedAt_ + kEpsilon;
    bool hasReward = show_.rewardAfterSeconds >= 0;
    if (hasReward && !rewardPaid_ && elapsed >= show_.rewardAfterSeconds) {
        // Set before the handler runs, so one ad pays its reward at most once.
        rewardPaid_ = true;
        CallHandler(show_.rewarded);
        if (!showing_) return;  // the handler closed it
    }
    UpdateScreen();
    view_->UpdateFullScreen(screen_);
    // A rewarded ad also waits for its reward: closable at 0 with the reward at 5, it closes by
    // itself after 5 seconds, not at once.
    bool done = screen_.closable && (!hasReward || rewardPaid_);
    if (done && !view_->IsInteractive()) Close();
}

void HouseAdPlayer::Close() {
    if (!showing_) return;
    showing_ = false;
    // Taken before the call: the handler may start the next ad at once.
    HouseAdShow finished = std::move(show_);
    show_ = {};
    view_->CloseFullScreen();
    CallHandler(finished.closed);
}

void HouseAdPlayer::PressClose() {
    if (!showing_) return;
    // The last frame's screen may be older than the press, so closable is worked out again from
    // the clock.
    UpdateScreen();
    if (screen_.closable) Close();
}

void HouseAdPlayer::PressAd() {
    if (showing_) CallHandler(show_.clicked);
}

void HouseAdPlayer::ShowBanner(Color background, std::function<void()> clicked) {
    bannerShowing_ = true;
    bannerBackground_ = background;
    bannerClicked_ = std::move(clicked);
    view_->ShowBanner(background);
}

void HouseAdPlayer::HideBanner() {
    if (!bannerShowing_) return;
    bannerShowing_ = false;
    bannerClicked_ = nullptr;
    view_->HideBanner();
}

void HouseAdPlayer::PressBanner() {
    if (bannerShowing_) CallHandler(bannerClicked_);
}

// The old view is cleared before it is replaced, and the new one opens from the kept screen, so
// the countdown carries on. Null brings back the headless view.
void HouseAdPlayer::SwapView(std::unique_ptr<IHouseAdView> view) {
    if (!view) view = std::make_unique<HeadlessHouseAdView>();
    if (showing_) view_->CloseFullScreen();
    if (bannerShowing_) view_->HideBanner();
    view_ = std::move(view);
    if (showing_) view_->OpenFullScreen(screen_);
    if (bannerShowing_) view_->ShowBanner(bannerBackground_);
}

}  // namespace platform
