/*
 * Passes a show from the game to whoever loaded the ad, and events back to the game's handlers.
 * Show() and the Raise methods all check the destroyed flag, so Destroy() cuts both directions.
 */
#include "platform/sdk/AppOpenAd.h"

#include "platform/sdk/SdkHandler.h"

namespace platform {

AppOpenAd::AppOpenAd(std::string adUnitId, ShowHandler show)
    : adUnitId_(std::move(adUnitId)), show_(std::move(show)) {}

void AppOpenAd::Show() {
    if (destroyed_ || !show_) return;
    ShowHandler show = show_;
    // The ad must be owned by a shared_ptr, or shared_from_this() throws. The temporary reference
    // keeps the ad alive until the handler returns.
    show(shared_from_this());
}

void AppOpenAd::Destroy() {
    destroyed_ = true;
    // Clearing the handlers also frees what they captured, including a reference to this ad.
    closed = nullptr;
    failedToShow = nullptr;
    shown = nullptr;
    impression = nullptr;
    paid = nullptr;
}

void AppOpenAd::RaiseClosed() {
    if (!destroyed_) CallHandler(closed);
}

void AppOpenAd::RaiseFailedToShow(const std::string& message) {
    if (!destroyed_) CallHandler(failedToShow, message);
}

void AppOpenAd::RaiseShown() {
    if (!destroyed_) CallHandler(shown);
}

void AppOpenAd::RaiseImpression() {
    if (!destroyed_) CallHandler(impression);
}

void AppOpenAd::RaisePaid(const AdValue& value) {
    if (!destroyed_) CallHandler(paid, value);
}

}  // namespace platform
