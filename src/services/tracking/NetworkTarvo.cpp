/*
 * Turns play events into JSON posts and looks up the player's country. A post goes through
 * BeginPost, which fills the common fields of the shared record, then sets its own fields, and
 * SendPost turns the result into text and starts Request as a routine. Detect runs apart from this
 * and leaves its answer in CurCountry, where a later BeginPost picks it up. The record is static,
 * while host, key and country belong to the instance, so Awake has to run before a post builds its
 * URL.
 */
#include "services/tracking/NetworkTarvo.h"

#include <memory>

#include "platform/core/Object.h"
#include "platform/sdk/Settings.h"
#include "platform/system/Device.h"
#include "platform/system/Json.h"
#include "platform/system/JsonParseTask.h"
#include "platform/system/Log.h"
#include "platform/system/OfflineNotice.h"
#include "services/country/Country.h"
#include "services/net/AwaitHttp.h"

using platform::HttpResponse;
using platform::Log;
using platform::Settings;

namespace {

double TimeoutSeconds(std::string_view key) {
    return Settings::GetNumber(key, NetworkTarvo::DEFAULT_TIMEOUT_SECONDS);
}

}  // namespace

void NetworkTarvo::Awake() {
    // An instance that does not win the first claim stops here, neither kept across scenes nor
    // given the settings.
    if (instance.ClaimFor(this) != SingletonSlot<NetworkTarvo>::Claim::First) return;
    platform::Object::DontDestroyOnLoad(gameObject());
    // Settings fill only blank fields, so a value already on the component wins.
    if (host.empty()) host = Settings::Get("tracking.host");
    if (apiID.empty()) apiID = Settings::Get("tracking.apiKey");
}

void NetworkTarvo::Start() {
    StartRoutine(Detect());
    // Replaces a record made by an earlier post; that post was already serialised, so what was
    // sent does not change.
    obj.emplace();
}

PostObjet& NetworkTarvo::BeginPost() {
    if (!obj) obj.emplace();  // a post before the first frame still has a record
    obj->userId = platform::Device::DeviceId();
    obj->gameId = gameID;
    obj->platform = "android";
    // The record takes the current, empty, country; the lookup answers later.
    if (CurCountry.empty()) StartRoutine(Detect());
    obj->country = CurCountry;
    obj->version = std::string(platform::Device::Version());
    return *obj;
}

// After PostSinkSource(10, "sink"), PostLevel(3, 0, true) sends level 3, status "pass" and
// clearGame true, with amount 10 and currency "coin" still in the record.
void NetworkTarvo::PostLevel(int level, float duration, bool win) {
    PostObjet& record = BeginPost();
    record.level = level;
    record.eventType = "play";
    record.duration = duration;
    record.status = win ? "pass" : "fail";
    record.difficulty = "normal";
    record.where = "";
    record.clearGame = win;
    SendPost();
}

void NetworkTarvo::PostSinkSource(int amount, const std::string& eventType) {
    PostObjet& record = BeginPost();
    record.flowType = eventType;
    record.itemType = "upgradehero";
    record.itemId = "none";
    record.amount = amount;
    record.currency = "coin";
    record.level = 0;
    // Overwrites the "play" or "ads" an earlier post may have left here.
    record.eventType = record.flowType;
    SendPost();
}

void NetworkTarvo::PostAds(const std::string& type, const std::string& adWhere) {
    PostObjet& record = BeginPost();
    record.level = 0;
    record.eventType = "ads";
    record.duration = 0;
    record.adSource = "";
    record.adName = "";
    record.adWhere = adWhere;
    record.sesionId = "";
    record.adId = "";
    record.type = type;
    SendPost();
}

// Coin-flow reporting stays detached, as it shipped: attaching it would post a record for
// every coin change, which the tracking service was never sent.
void NetworkTarvo::OnCoinChange(int change) {
    if (change > 0)
        PostSinkSource(change, "sink");
    else if (change < 0)
        PostSinkSource(change, "source");
}

void NetworkTarvo::SendPost() {
    // Serialised now: later posts change the shared record, not this request.
    StartRoutine(Request(URL(), platform::Json::Write(*obj), nullptr));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to SendPost's temporaries would dangle after the first wait.
platform::Routine NetworkTarvo::Request(std::string url, std::string json,
                                        std::function<void(const std::string*)> callback) {
    if (platform::OfflineNotice::NoEndpoint("tracking", host)) {
        if (callback) callback(nullptr);
        co_return;
    }
    platform::HttpRequest request;
    request.method = platform::HttpRequest::Method::Post;
    request.url = std::move(url);
    request.headers = {{"Content-Type", "application/json"}};
    request.body = std::move(json);
    double timeout = TimeoutSeconds("tracking.timeoutSeconds");
    request.connectTimeoutSeconds = timeout;
    request.timeoutSeconds = timeout;
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    co_await AwaitHttp(std::move(request), answer);

    // Relies on AwaitHttp having filled the optional before this routine resumes; an empty one
    // must not be dereferenced.
    const HttpResponse& response = **answer;
    if (response.ok()) {
        Log::Debug("Received: Success ");
        // The body lives in `answer`, so a callback that needs the text later has to copy it.
        if (callback) callback(&response.body);
    } else {
        // The error text carries no URL query, so the key never reaches the log.
        if (!platform::OfflineNotice::Unreachable("tracking", response))
            Log::Error("Error While Sending: " + response.error);
        if (callback) callback(nullptr);
    }
}

platform::Routine NetworkTarvo::Detect() {
    const std::string geolocationHost = Settings::Get("geolocation.host");
    if (platform::OfflineNotice::NoEndpoint("country lookup", geolocationHost)) co_return;
    platform::HttpRequest request;
    request.url = geolocationHost + "/json";
    double timeout = TimeoutSeconds("geolocation.timeoutSeconds");
    request.connectTimeoutSeconds = timeout;
    request.timeoutSeconds = timeout;
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    co_await AwaitHttp(std::move(request), answer);

    const HttpResponse& response = **answer;
    if (!response.ok()) {
        if (!platform::OfflineNotice::Unreachable("country lookup", response))
            Log::Error("[NetworkTarvo] Country lookup failed: " + response.error);
        co_return;
    }
    // A large answer is read off the main thread; only the record's fields come back.
    platform::JsonParseTask parse(response.body, "geolocation answer",
                                  platform::Json::FieldNames<Country>());
    // The lambda refers to `parse` in this routine's own frame, which lives through the wait; a
    // result that is ready skips the wait.
    if (!parse.Ready()) co_await platform::WaitUntil{[&parse] { return parse.Ready(); }};
    std::optional<platform::JsonValue> parsed = parse.Take().value;
    Country country;
    // The order matters: the optional is tested before it is dereferenced, and the name is read
    // only after FromJson has filled it.
    if (!parsed || !parsed->is_object() || !platform::Json::FromJson(*parsed, country) ||
        country.country.empty()) {
        // An empty or unreadable answer leaves the country as it was.
        Log::Error("[NetworkTarvo] Country lookup failed: the answer holds no country");
        co_return;
    }
    CurCountry = country.country;
}
