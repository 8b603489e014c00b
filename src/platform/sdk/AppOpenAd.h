#pragma once
// One loaded app-open ad, as the app-open SDK hands it over: shown once, with five events the
// game attaches before showing. Whoever loaded it answers the show; events arrive from the
// frame's event phase. Dropping the last reference, or Destroy(), silences it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// A paid impression as the app-open SDK reports it.
struct AdValue {
    std::string currencyCode;
    int64_t valueMicros = 0;  // millionths of the currency unit
    int precision = 0;
};

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    using ShowHandler = std::function<void(const std::shared_ptr<AppOpenAd>&)>;

    AppOpenAd(std::string adUnitId, ShowHandler show);

    std::function<void()> closed;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> shown;
    std::function<void()> impression;
    std::function<void(const AdValue&)> paid;

    const std::string& AdUnitId() const { return adUnitId_; }
    void Show();
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // For the SDK that loaded it: an ad shows once; raise one event (nothing once destroyed).
    bool HasBeenShown() const { return hasBeenShown_; }
    void MarkShown() { hasBeenShown_ = true; }
    void RaiseClosed();
    void RaiseFailedToShow(const std::string& message);
    void RaiseShown();
    void RaiseImpression();
    void RaisePaid(const AdValue& value);

private:
    std::string adUnitId_;
    ShowHandler show_;
    bool destroyed_ = false;
    bool hasBeenShown_ = false;
};

}  // namespace platform
