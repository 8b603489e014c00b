/*
 * Answers app-open ad calls locally: Initialize and Load post their answers to the event queue,
 * and the game hears them when Poll delivers. A loaded ad carries a callback that leads back to
 * ShowAd, which starts the house ad player and posts the reports that follow. The callback holds
 * self_ weakly, so an ad that outlives this object does nothing when it is shown.
 */
#include "platform/sdk/LocalAppOpenAds.h"

#include "platform/sdk/HouseAdPlayer.h"
#include "platform/sdk/SdkHandler.h"

namespace platform {

LocalAppOpenAds::LocalAppOpenAds(LocalAdOptions options)
    : options_(std::move(options)),
      fill_(options_.fillRate),
      self_(std::make_shared<LocalAppOpenAds*>(this)) {}

void LocalAppOpenAds::Initialize(InitializeDone done) {
    queue_.Post([done = std::move(done)] {
        AdapterStatusMap status;
        status[ADAPTER_NAME] = AdapterStatus{true, "Ready"};
        CallHandler(done, status);
    });
}

void LocalAppOpenAds::Load(const std::string& adUnitId, ScreenOrientation, LoadDone done) {
    queue_.Post(
        [this, adUnitId, done = std::move(done)] {
            if (adUnitId.empty())
                return CallHandler(done, std::shared_ptr<AppOpenAd>(),
                                   std::string("Invalid ad unit id."));
            // Asked after the id check, so a load with an empty id takes no turn from the fill
            // sequence.
            if (!fill_.Next())
                return CallHandler(done, std::shared_ptr<AppOpenAd>(), std::string("No fill."));
            std::weak_ptr<LocalAppOpenAds*> weak = self_;
            auto ad = std::make_shared<AppOpenAd>(adUnitId,
                                                  [weak](const std::shared_ptr<AppOpenAd>& shown) {
                                                      if (auto self = weak.lock())
                                                          (*self)->ShowAd(shown);
                                                  });
            CallHandler(done, ad, std::string());
        },
        options_.fillDelaySeconds);
}

void LocalAppOpenAds::ShowAd(const std::shared_ptr<AppOpenAd>& ad) {
    // The queue holds the ad weakly: once the game lets go of it, nothing more is said.
    std::weak_ptr<AppOpenAd> weakAd = ad;
    // Failures go through the queue as well, so the game's handler does not run inside its own
    // call to show the ad.
    auto failLater = [this, weakAd](std::string message) {
        queue_.Post([weakAd, message] {
            if (auto ad = weakAd.lock()) ad->RaiseFailedToShow(message);
        });
    };
    if (ad->HasBeenShown()) return failLater("The ad has already been shown.");
    HouseAdShow show;
    show.kind = HouseAdKind::AppOpen;
    show.closableAfterSeconds = HouseAdPlayer::INTERSTITIAL_CLOSE_SECONDS;
    show.closed = [weakAd] {
        if (auto ad = weakAd.lock()) ad->RaiseClosed();
    };
    if (!HouseAdPlayer::Current().Play(std::move(show)))
        return failLater("Another full-screen ad is showing.");
    // Marked only once the player has accepted the ad: one refused because another is showing can
    // still be shown later.
    ad->MarkShown();
    queue_.Post([weakAd] {
        // The locked pointer keeps the ad alive through all three reports, even if a handler drops
        // the game's last reference.
        auto ad = weakAd.lock();
        if (!ad) return;
        ad->RaiseShown();
        ad->RaiseImpression();
        ad->RaisePaid(AdValue{"USD", IMPRESSION_MICROS, 1});
    });
}

}  // namespace platform
