/*
 * Simulates an ad network in memory: a full-screen unit goes from idle to loading, ready, showing
 * and back to idle, while a banner has its own loaded, visible and paid flags. Load, display and
 * payment events are posted to one queue and reach the game when Poll delivers them, not inside
 * the call that asked. Rewards, clicks and closing come from the house-ad player instead.
 * Initialisation has to be answered before a full-screen load can succeed, and full-screen ads and
 * banners draw on the same fill credit.
 */
#include "platform/sdk/LocalAdMediation.h"

#include "platform/sdk/HouseAdPlayer.h"
#include "platform/sdk/Settings.h"
#include "platform/system/Log.h"

namespace platform {

LocalAdOptions LocalAdOptions::FromSettings() {
    LocalAdOptions options;
    options.fillDelaySeconds =
        Settings::GetNumber("ads.localFillDelaySeconds", options.fillDelaySeconds);
    options.fillRate = Settings::GetNumber("ads.localFillRate", options.fillRate);
    return options;
}

LocalAdMediation::LocalAdMediation(LocalAdOptions options)
    : options_(std::move(options)),
      fill_(options_.fillRate),
      self_(std::make_shared<LocalAdMediation*>(this)) {}

// Repeated calls are ignored, so one answer is queued. The SDK counts as initialised only when
// that answer is delivered; loads asked for before then fail.
void LocalAdMediation::InitializeSdk() {
    if (initializing_) return;
    initializing_ = true;
    if (sdkKey_.empty()) Log::Warning("[LocalAds] No SDK key is set; the house ads run anyway");
    // Queued events can capture this directly, unlike the handlers given to the player, because
    // the queue is a member and goes away with this object.
    queue_.Post([this] {
        initialized_ = true;
        CallHandler(sdkInitialized);
    });
}

AdInfo LocalAdMediation::InfoFor(AdFormat format, const std::string& adUnitId,
                                 const std::string& placement) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = FormatName(format);
    info.networkName = options_.networkName;
    info.placement = placement;
    info.revenue = format == AdFormat::Rewarded ? options_.rewardedRevenue
                   : format == AdFormat::Banner ? options_.bannerRevenue
                                                : options_.interstitialRevenue;
    return info;
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Banner) return;  // banners load themselves once created
    // These early failures are queued like any other answer and leave the unit's state alone, so a
    // later load can still start.
    auto fail = [this, format, adUnitId](AdErrorCode code, const char* message) {
        queue_.Post([this, format, adUnitId, error = AdError{code, message}] {
            CallHandler(EventsOf(format).loadFailed, adUnitId, error);
        });
    };
    if (!initialized_) return fail(AdErrorCode::Unspecified, "The SDK is not initialized");
    if (adUnitId.empty()) return fail(AdErrorCode::InvalidAdUnitId, "No ad unit id");
    // The first request for an id creates an idle unit. A repeated request while it is loading,
    // ready or on screen gets no event of its own.
    Unit& unit = units_[adUnitId];
    if (unit.state != UnitState::Idle) return;  // already loading, loaded or on screen
    unit.format = format;
    unit.state = UnitState::Loading;
    queue_.Post([this, format, adUnitId] { AnswerLoad(format, adUnitId); },
                options_.fillDelaySeconds);
}

// Each answer takes one step of the fill credit. At a rate of 0.5 the credit goes from 0.5 to 1
// and fills, then from 0 to 0.5 and fails, and so on in turn. The state is set before the handler
// runs, so the handler may show the ad or ask again at once.
void LocalAdMediation::AnswerLoad(AdFormat format, const std::string& adUnitId) {
    Unit& unit = units_[adUnitId];
    if (fill_.Next()) {
        unit.state = UnitState::Ready;
        CallHandler(EventsOf(format).loaded, InfoFor(format, adUnitId, {}));
    } else {
        unit.state = UnitState::Idle;
        CallHandler(EventsOf(format).loadFailed, adUnitId, AdError{AdErrorCode::NoFill, "No fill"});
    }
}

// The format has to match the one the unit was loaded with. An unknown id is just not ready, and
// looking it up does not create a unit.
bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.format == format &&
           it->second.state == UnitState::Ready;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId,
                            const std::string& placement) {
    AdInfo info = InfoFor(format, adUnitId, placement);
    auto fail = [this, format, &info](AdErrorCode code, const char* message) {
        queue_.Post([this, format, info, error = AdError{code, message}] {
            CallHandler(EventsOf(format).displayFailed, info, error);
        });
    };
    if (format == AdFormat::Banner || !IsReady(format, adUnitId))
        return fail(AdErrorCode::FullscreenAdNotReady, "The ad is not ready");

    bool rewardedAd = format == AdFormat::Rewarded;
    HouseAdShow show;
    show.kind = rewardedAd ? HouseAdKind::Rewarded : HouseAdKind::Interstitial;
    show.placement = placement;
    // A rewarded ad may be closed at once, but pays only after the full watch.
    show.closableAfterSeconds = rewardedAd ? 0 : HouseAdPlayer::INTERSTITIAL_CLOSE_SECONDS;
    show.rewardAfterSeconds = rewardedAd ? HouseAdPlayer::REWARDED_WATCH_SECONDS : -1;
    std::weak_ptr<LocalAdMediation*> weak = self_;
    show.rewarded = [weak, info] {
        if (auto self = weak.lock())
            CallHandler((*self)->rewarded.rewardReceived, info, AdReward{"reward", 1});
    };
    show.clicked = [weak, format, info] {
        if (auto self = weak.lock()) CallHandler((*self)->EventsOf(format).clicked, info);
    };
    show.closed = [weak, info] {
        if (auto self = weak.lock()) (*self)->Closed(info);
    };
    // The state changes only after the player accepts the ad, so a refused one stays ready and can
    // be shown later without another load.
    if (!HouseAdPlayer::Current().Play(std::move(show)))
        return fail(AdErrorCode::FullscreenAdAlreadyShowing, "Another full-screen ad is showing");

    units_[adUnitId].state = UnitState::Showing;
    // One event reports both, which keeps displayed ahead of revenuePaid.
    queue_.Post([this, format, info] {
        CallHandler(EventsOf(format).displayed, info);
        CallHandler(EventsOf(format).revenuePaid, info);
    });
}

void LocalAdMediation::Closed(const AdInfo& info) {
    // The format is read back from its name; everything but rewarded counts as an interstitial,
    // since Show turns banners away.
    AdFormat format = info.adFormat == FormatName(AdFormat::Rewarded) ? AdFormat::Rewarded
                                                                      : AdFormat::Interstitial;
    // Idle before hidden is reported, so that handler can already ask for the next ad.
    units_[info.adUnitIdentifier].state = UnitState::Idle;  // shown once; load again
    CallHandler(EventsOf(format).hidden, info);
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
    // The house banner is always the strip at the bottom.
    if (banners_.count(adUnitId)) return;
    banners_[adUnitId] = Banner{};
    LoadBanner(adUnitId, options_.fillDelaySeconds);
}

// Tries until it gets a fill: a miss reports loadFailed and queues another try, and a fill ends
// the chain. At a rate of 0.3, with nothing else drawing on it, the credit goes to 0.8 and misses,
// then to 1.1 and fills on the retry. At a rate of 0 the retries go on without end.
void LocalAdMediation::LoadBanner(const std::string& adUnitId, double delaySeconds) {
    queue_.Post(
        [this, adUnitId] {
            Banner& banner = banners_[adUnitId];
            if (!fill_.Next()) {
                CallHandler(this->banner.loadFailed, adUnitId,
                            AdError{AdErrorCode::NoFill, "No fill"});
                LoadBanner(adUnitId, options_.bannerRetrySeconds);
                return;
            }
            banner.loaded = true;
            banner.paidThisLoad = false;
            CallHandler(this->banner.loaded, InfoFor(AdFormat::Banner, adUnitId, {}));
            // Puts up a banner that was shown before it had loaded. If the loaded handler has just
            // shown it, it goes up twice, but paidThisLoad keeps the payment to one.
            if (banner.visible) PutBannerOnScreen(adUnitId);
        },
        delaySeconds);
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    it->second.background = color;
    // A banner that is not up yet just keeps the colour for later; one on screen is put up again
    // with it.
    if (it->second.visible && it->second.loaded) PutBannerOnScreen(adUnitId);
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        Log::Warning("[LocalAds] ShowBanner before CreateBanner; nothing to show");
        return;
    }
    // Kept even when nothing has loaded yet, so that LoadBanner puts the banner up as soon as it
    // fills.
    it->second.visible = true;
    if (it->second.loaded) PutBannerOnScreen(adUnitId);
}

void LocalAdMediation::PutBannerOnScreen(const std::string& adUnitId) {
    Banner& banner = banners_[adUnitId];
    AdInfo info = InfoFor(AdFormat::Banner, adUnitId, {});
    std::weak_ptr<LocalAdMediation*> weak = self_;
    HouseAdPlayer::Current().ShowBanner(banner.background, [weak, info] {
        if (auto self = weak.lock()) CallHandler((*self)->banner.clicked, info);
    });
    // Recolouring a banner or showing it again after a hide stops here, so one load pays once;
    // only a new fill resets the flag.
    if (banner.paidThisLoad) return;
    banner.paidThisLoad = true;
    queue_.Post([this, info] { CallHandler(this->banner.revenuePaid, info); });
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || !it->second.visible) return;
    // The loaded and paid flags stay as they are, so showing the banner again needs no new load.
    it->second.visible = false;
    HouseAdPlayer::Current().HideBanner();
}

}  // namespace platform
