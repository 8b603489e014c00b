#pragma once
// The scripted ad mediation for tests. Loads take their answers from a script (fill, fail with
// a code, or no answer at all, each after a delay); a show plays a list of events (displayed,
// reward, hidden, display failed, ...) in the order given, so a test can send the reward
// before or after the close, an event twice, or nothing. Every call is recorded with its real
// time, so back-off delays can be read off. Readiness is kept per format, whatever the unit
// id. Install with AdMediation::Use().

#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkEventQueue.h"

namespace platform {

struct FakeAdLoad {
    enum class Answer { Fill, Fail, Never };
    Answer answer = Answer::Fill;
    AdErrorCode code = AdErrorCode::NoFill;  // for Fail
    double delaySeconds = 0;

    static FakeAdLoad Fills(double delay = 0) { return {Answer::Fill, AdErrorCode::NoFill, delay}; }
    static FakeAdLoad Fails(AdErrorCode code = AdErrorCode::NoFill, double delay = 0) {
        return {Answer::Fail, code, delay};
    }
    static FakeAdLoad NeverAnswers() { return {Answer::Never, AdErrorCode::NoFill, 0}; }
};

enum class FakeAdEvent { Displayed, DisplayFailed, Clicked, RewardReceived, Hidden, RevenuePaid };

class FakeAdMediation : public AdMediation {
public:
    struct Call {
        AdFormat format;
        std::string adUnitId;
        std::string placement;
        double time;  // real seconds since start
    };

    FakeAdMediation();

    // The answers of the next loads of a format, in order; once used up, `defaultLoad`.
    void ScriptLoads(AdFormat format, std::vector<FakeAdLoad> answers);
    FakeAdLoad defaultLoad;
    // What each later show of a format plays, `stepSeconds` apart (0: all in the same frame).
    // Defaults: interstitial displayed, revenue, hidden; rewarded displayed, revenue, reward,
    // hidden. An empty list never answers.
    void ScriptShows(AdFormat format, std::vector<FakeAdEvent> events, double stepSeconds = 0);
    // From now on each rewarded show is either watched to its reward or closed before it, as
    // drawn from a generator of its own seeded with `seed` (the engine's random source is left
    // alone, so a seeded run plays the same): about `earnedShare` of them are watched. A run
    // with the same seed gets the same answers in the same order.
    void DecideRewardedBySeed(uint32_t seed, double earnedShare);
    // Sends one event for the ad of that format on the next poll.
    void Emit(AdFormat format, FakeAdEvent event, AdErrorCode code = AdErrorCode::AdDisplayFailed);
    // Makes an ad of that format ready (or not) without a load.
    void SetReady(AdFormat format, bool ready) { Of(format).ready = ready; }

    bool answerInitialize = true;
    double initializeDelaySeconds = 0;
    std::string networkName = "FakeNetwork";
    double revenue = 0.5;

    // What the game asked.
    std::string sdkKey;
    int initializeCalls = 0;
    std::vector<Call> loads, shows;
    std::vector<std::string> bannersCreated;
    int bannerShowCalls = 0, bannerHideCalls = 0;
    Color bannerBackground;

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string&, Color color) override {
        bannerBackground = color;
    }
    void ShowBanner(const std::string&) override { ++bannerShowCalls; }
    void HideBanner(const std::string&) override { ++bannerHideCalls; }
    void Poll() override { queue_.Deliver(); }

protected:
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

private:
    struct Script {
        std::deque<FakeAdLoad> loads;
        std::vector<FakeAdEvent> showEvents;
        double stepSeconds = 0;
        bool ready = false;
        std::string lastUnitId;
        std::string lastPlacement;
    };
    Script& Of(AdFormat format) { return scripts_[static_cast<int>(format)]; }
    const Script& Of(AdFormat format) const { return scripts_[static_cast<int>(format)]; }
    AdInfo InfoFor(AdFormat format) const;
    void Send(AdFormat format, FakeAdEvent event, AdErrorCode code);
    static double Now();

    // The events of the next rewarded show when the seed decides them.
    std::vector<FakeAdEvent> DrawRewardedShow();

    Script scripts_[3];
    std::optional<std::mt19937> rewardedDraws_;
    double earnedShare_ = 1;
    SdkEventQueue queue_;
    bool initialized_ = false;
};

}  // namespace platform
