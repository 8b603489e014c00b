/*
 * Enabling starts a loop that calls Fix() and then waits; disabling stops it. Fix() turns the
 * banner heights from pixels into anchor fractions.
 */
#include "ui/widgets/FixUIBanner.h"

#include "foundation/singleton/SceneLookup.h"
#include "platform/render/Screen.h"
#include "services/ads/GameAds.h"

void FixUIBanner::Awake() {
    rectTransform = GetComponent<platform::RectTransform>();
}

void FixUIBanner::OnEnable() {
    // Stops a loop still on record first, so two don't refresh side by side.
    if (routine != 0) StopRoutine(routine);
    routine = StartRoutine(Refresh());
}

void FixUIBanner::OnDisable() {
    if (routine != 0) StopRoutine(routine);
    routine = 0;
}

platform::Routine FixUIBanner::Refresh() {
    while (true) {
        Fix();
        // Real time: the layout keeps up while the game is paused or slowed.
        co_await platform::WaitRealSeconds{REFRESH_SECONDS};
    }
}

float FixUIBanner::GetBannerHeightOnTop() const {
    return 0;  // the game shows its banner at the bottom only
}

float FixUIBanner::GetBannerHeightOnBottom() const {
    GameAds* ads = SceneLookup::Find<GameAds>();
    return ads ? ads->GetBannerHeight() : 0;
}

void FixUIBanner::Fix() {
    platform::RectTransform* rt = rectTransform.Get();
    if (!rt) return;
    const float screenHeight = static_cast<float>(platform::Screen::height());
    // Anchors are fractions of the parent: a 150 px banner on a 1500 px screen gives 0.1. A screen
    // height of 0 counts as no banner, which avoids dividing by zero.
    const float bottom = screenHeight > 0 ? GetBannerHeightOnBottom() / screenHeight : 0;
    const float top = screenHeight > 0 ? GetBannerHeightOnTop() / screenHeight : 0;
    rt->SetAnchors({0, bottom}, {1, 1 - top});
    // Zero offsets put the edges exactly on the anchors.
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
}
