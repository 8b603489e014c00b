/*
 * Scripts the life of app-open ads. Load() queues an ad or an error; a loaded ad's show handler
 * leads back to ShowAd(), which queues the events of showEvents for that ad. Ads belong to the
 * game and may outlive this object, so they reach it only through self_.
 */
#include "platform/sdk/FakeAppOpenAds.h"

#include "platform/sdk/SdkHandler.h"

namespace platform {

// self_ owns just a pointer to this object, not the object itself. When it is released on
// destruction, the weak references held by ads expire.
FakeAppOpenAds::FakeAppOpenAds() : self_(std::make_shared<FakeAppOpenAds*>(this)) {
    adapterStatus["FakeAdapter"] = AdapterStatus{true, "Ready"};
    using E = FakeAppOpenEvent;
    showEvents = {E::Shown, E::Impression, E::Paid, E::Closed};
}

void FakeAppOpenAds::ScriptLoads(std::vector<FakeAppOpenLoad> answers) {
    loads_.assign(answers.begin(), answers.end());
}

void FakeAppOpenAds::Initialize(InitializeDone done) {
    ++initializeCalls;
    if (!answerInitialize) return;
    // adapterStatus is read when the answer is delivered, so changes made before then are
    // included.
    queue_.Post([this, done = std::move(done)] { CallHandler(done, adapterStatus); });
}

void FakeAppOpenAds::Load(const std::string& adUnitId, ScreenOrientation, LoadDone done) {
    loadedUnitIds.push_back(adUnitId);
    FakeAppOpenLoad answer = defaultLoad;
    if (!loads_.empty()) {
        answer = loads_.front();
        loads_.pop_front();
    }
    // The load has already been recorded and its scripted answer used up, but done is never
    // called.
    if (!answer.answers) return;
    queue_.Post(
        [this, adUnitId, answer, done = std::move(done)] {
            // A failed load passes a null ad with the scripted message; a fill passes the ad with
            // an empty message.
            if (!answer.fills) return CallHandler(done, std::shared_ptr<AppOpenAd>(), answer.error);
            // A show after this object is gone finds the weak reference expired and does nothing.
            std::weak_ptr<FakeAppOpenAds*> weak = self_;
            auto ad = std::make_shared<AppOpenAd>(adUnitId,
                                                  [weak](const std::shared_ptr<AppOpenAd>& shown) {
                                                      if (auto self = weak.lock())
                                                          (*self)->ShowAd(shown);
                                                  });
            CallHandler(done, ad, std::string());
        },
        answer.delaySeconds);
}

void FakeAppOpenAds::ShowAd(const std::shared_ptr<AppOpenAd>& ad) {
    ++showCalls;
    // Marked before any event is queued, even if the script holds only FailedToShow.
    ad->MarkShown();
    // Queued events hold the ad weakly, so they don't keep it alive: once the game drops its last
    // reference, the remaining events do nothing.
    std::weak_ptr<AppOpenAd> weakAd = ad;
    // Events are posted in list order without a delay. The list is read now, but paidValue and
    // failToShowMessage are read at delivery.
    for (FakeAppOpenEvent event : showEvents) {
        queue_.Post([this, weakAd, event] {
            auto ad = weakAd.lock();
            if (!ad) return;
            switch (event) {
                case FakeAppOpenEvent::Shown:
                    ad->RaiseShown();
                    break;
                case FakeAppOpenEvent::Impression:
                    ad->RaiseImpression();
                    break;
                case FakeAppOpenEvent::Paid:
                    ad->RaisePaid(paidValue);
                    break;
                case FakeAppOpenEvent::Closed:
                    ad->RaiseClosed();
                    break;
                case FakeAppOpenEvent::FailedToShow:
                    ad->RaiseFailedToShow(failToShowMessage);
                    break;
            }
        });
    }
}

}  // namespace platform
