/*
 * Answers ad loads and shows from one script per format. Load, Show and Emit post their answers to
 * a queue, and handlers run when Poll delivers it, not inside the call. A filled load marks the
 * format ready and Show uses that up, so a test normally loads again before each show. Event
 * details come from the last unit id and placement stored in the script.
 */
#include "platform/sdk/FakeAdMediation.h"

#include "platform/time/Time.h"

namespace platform {

FakeAdMediation::FakeAdMediation() {
    using E = FakeAdEvent;
    Of(AdFormat::Interstitial).showEvents = {E::Displayed, E::RevenuePaid, E::Hidden};
    Of(AdFormat::Rewarded).showEvents = {E::Displayed, E::RevenuePaid, E::RewardReceived,
                                         E::Hidden};
}

double FakeAdMediation::Now() {
    return Time::realtimeAsDouble();
}

void FakeAdMediation::ScriptLoads(AdFormat format, std::vector<FakeAdLoad> answers) {
    // Replaces answers of an earlier script that no load has used yet.
    Of(format).loads.assign(answers.begin(), answers.end());
}

void FakeAdMediation::ScriptShows(AdFormat format, std::vector<FakeAdEvent> events,
                                  double stepSeconds) {
    Of(format).showEvents = std::move(events);
    Of(format).stepSeconds = stepSeconds;
}

void FakeAdMediation::DecideRewardedBySeed(uint32_t seed, double earnedShare) {
    // Calling this again restarts the sequence, even with the same seed.
    rewardedDraws_.emplace(seed);
    earnedShare_ = earnedShare;
}

std::vector<FakeAdEvent> FakeAdMediation::DrawRewardedShow() {
    using E = FakeAdEvent;
    // Drawn by hand from the generator's raw output: the standard distributions may differ
    // between libraries, and a run must answer the same everywhere.
    double draw = static_cast<double>((*rewardedDraws_)()) / 4294967296.0;
    // The draw lies in [0, 1), so a share of 1 earns every time and 0 never. With a share of 0.7,
    // a raw output of 1073741824 gives 0.25 and earns; 3221225472 gives 0.75 and closes early.
    if (draw < earnedShare_) return {E::Displayed, E::RevenuePaid, E::RewardReceived, E::Hidden};
    return {E::Displayed, E::Hidden};
}

void FakeAdMediation::InitializeSdk() {
    ++initializeCalls;
    if (!answerInitialize) return;
    queue_.Post(
        [this] {
            // Set before the handler runs, so IsInitialized() is already true inside it.
            initialized_ = true;
            CallHandler(sdkInitialized);
        },
        initializeDelaySeconds);
}

// Read when an event is delivered, not when it was posted: a newer load of the same format changes
// the unit id that is reported.
AdInfo FakeAdMediation::InfoFor(AdFormat format) const {
    AdInfo info;
    info.adUnitIdentifier = Of(format).lastUnitId;
    info.adFormat = FormatName(format);
    info.networkName = networkName;
    info.placement = Of(format).lastPlacement;
    info.revenue = revenue;
    return info;
}

void FakeAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    loads.push_back({format, adUnitId, {}, Now()});
    Script& script = Of(format);
    script.lastUnitId = adUnitId;
    FakeAdLoad answer = defaultLoad;
    if (!script.loads.empty()) {
        answer = script.loads.front();
        script.loads.pop_front();
    }
    // The call is recorded and its script entry used up even though no answer follows.
    if (answer.answer == FakeAdLoad::Answer::Never) return;
    queue_.Post(
        [this, format, adUnitId, answer] {
            if (answer.answer == FakeAdLoad::Answer::Fill) {
                // Ready before the handler runs, so the handler may show the ad at once. A failed
                // load leaves the flag as it was.
                Of(format).ready = true;
                CallHandler(EventsOf(format).loaded, InfoFor(format));
            } else {
                CallHandler(EventsOf(format).loadFailed, adUnitId,
                            AdError{answer.code, "scripted failure"});
            }
        },
        answer.delaySeconds);
}

bool FakeAdMediation::IsReady(AdFormat format, const std::string&) const {
    return Of(format).ready;
}

void FakeAdMediation::Show(AdFormat format, const std::string& adUnitId,
                           const std::string& placement) {
    shows.push_back({format, adUnitId, placement, Now()});
    Script& script = Of(format);
    script.lastUnitId = adUnitId;
    script.lastPlacement = placement;
    // The scripted events are skipped here and a seeded run makes no draw, so a refused show does
    // not shift later outcomes.
    if (!script.ready) {
        queue_.Post([this, format] {
            Send(format, FakeAdEvent::DisplayFailed, AdErrorCode::FullscreenAdNotReady);
        });
        return;
    }
    // Cleared at once, not at Hidden, so a second show without a new load fails.
    script.ready = false;
    // Once seeded, the draw replaces the rewarded list from ScriptShows, but its step time still
    // applies.
    if (format == AdFormat::Rewarded && rewardedDraws_) script.showEvents = DrawRewardedShow();
    double delay = 0;
    for (FakeAdEvent event : script.showEvents) {
        // With steps of 0.5 s, the default interstitial is displayed at 0, pays at 0.5 and hides
        // at 1.
        queue_.Post([this, format, event] { Send(format, event, AdErrorCode::AdDisplayFailed); },
                    delay);
        delay += script.stepSeconds;
    }
}

// Neither checks nor changes readiness, so events can be sent without any show.
void FakeAdMediation::Emit(AdFormat format, FakeAdEvent event, AdErrorCode code) {
    queue_.Post([this, format, event, code] { Send(format, event, code); });
}

// The code matters only for DisplayFailed; other events ignore it.
void FakeAdMediation::Send(AdFormat format, FakeAdEvent event, AdErrorCode code) {
    AdUnitEvents& events = EventsOf(format);
    AdInfo info = InfoFor(format);
    switch (event) {
        case FakeAdEvent::Displayed:
            CallHandler(events.displayed, info);
            break;
        case FakeAdEvent::DisplayFailed:
            CallHandler(events.displayFailed, info, AdError{code, "scripted display failure"});
            break;
        case FakeAdEvent::Clicked:
            CallHandler(events.clicked, info);
            break;
        case FakeAdEvent::RewardReceived:
            CallHandler(events.rewardReceived, info, AdReward{"reward", 1});
            break;
        case FakeAdEvent::Hidden:
            CallHandler(events.hidden, info);
            break;
        case FakeAdEvent::RevenuePaid:
            CallHandler(events.revenuePaid, info);
            break;
    }
}

// The creation also appears in `loads`, and uses up one scripted banner answer if there is one.
void FakeAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
    bannersCreated.push_back(adUnitId);
    Load(AdFormat::Banner, adUnitId);  // banners load themselves, by the banner script
}

}  // namespace platform
