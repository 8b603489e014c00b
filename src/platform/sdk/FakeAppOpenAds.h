#pragma once
// The scripted app-open SDK for tests: initialisation answers with a chosen adapter map (or
// not at all), loads take their answers from a script (an ad, or a failure message, after a
// delay, or no answer), and a show plays a chosen list of events. Loads are recorded with
// their unit ids, so the order of tiers can be read off. Install with AppOpenAds::Use().

#include <deque>
#include <string>
#include <vector>

#include "platform/sdk/AppOpenAds.h"
#include "platform/sdk/SdkEventQueue.h"

namespace platform {

struct FakeAppOpenLoad {
    bool fills = true;
    std::string error = "No fill.";  // when it does not fill
    double delaySeconds = 0;
    bool answers = true;

    static FakeAppOpenLoad Fills(double delay = 0) { return {true, {}, delay, true}; }
    static FakeAppOpenLoad Fails(std::string error = "No fill.", double delay = 0) {
        return {false, std::move(error), delay, true};
    }
    static FakeAppOpenLoad NeverAnswers() { return {false, {}, 0, false}; }
};

enum class FakeAppOpenEvent { Shown, Impression, Paid, Closed, FailedToShow };

class FakeAppOpenAds : public AppOpenAds {
public:
    FakeAppOpenAds();

    AdapterStatusMap adapterStatus;  // what initialisation reports
    bool answerInitialize = true;
    void ScriptLoads(std::vector<FakeAppOpenLoad> answers);
    FakeAppOpenLoad defaultLoad;
    // What each show plays, in order; default shown, impression, paid, closed.
    std::vector<FakeAppOpenEvent> showEvents;
    std::string failToShowMessage = "scripted failure";
    AdValue paidValue{"USD", 2500, 1};

    // What the game asked.
    int initializeCalls = 0;
    std::vector<std::string> loadedUnitIds;  // every Load, in order
    int showCalls = 0;

    void Initialize(InitializeDone done) override;
    void Load(const std::string& adUnitId, ScreenOrientation orientation, LoadDone done) override;
    void Poll() override { queue_.Deliver(); }

private:
    void ShowAd(const std::shared_ptr<AppOpenAd>& ad);

    std::deque<FakeAppOpenLoad> loads_;
    SdkEventQueue queue_;
    std::shared_ptr<FakeAppOpenAds*> self_;  // held weakly by its ads
};

}  // namespace platform
