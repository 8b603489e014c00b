/*
 * Runs one geolocation request when the component wakes and replaces the stored country only when
 * a JSON object comes back. Each earlier exit leaves the stored answer alone and finalUpdate
 * false, which GameFirebase reads as detection not finished. The static accessors work on the
 * preference store alone, so they need no instance and can be called before the lookup ends.
 */
#include "services/country/NetworkLocation.h"

#include <memory>
#include <optional>

#include "platform/sdk/Settings.h"
#include "platform/system/Json.h"
#include "platform/system/JsonParseTask.h"
#include "platform/system/Log.h"
#include "platform/system/OfflineNotice.h"
#include "platform/system/Prefs.h"
#include "services/net/AwaitHttp.h"

using platform::Log;
using platform::Prefs;

CountryLocation NetworkLocation::CountryLocation() {
    // The first read also writes, so the key exists from then on.
    if (!Prefs::HasKey(COUNTRY_LOCATION)) {
        ::CountryLocation fresh;
        SetCountryLocation(fresh);
        return fresh;
    }
    ::CountryLocation stored;
    std::string error;
    bool read =
        platform::Json::Read(Prefs::GetString(COUNTRY_LOCATION), stored, COUNTRY_LOCATION, &error);
    // Returns a new default rather than `stored`, which a failed read may have filled in part. The
    // stored text itself is left as it is.
    if (!read || stored.countryCode.empty()) return {};
    return stored;
}

void NetworkLocation::SetCountryLocation(const ::CountryLocation& value) {
    Prefs::SetString(COUNTRY_LOCATION, platform::Json::Write(value));
}

void NetworkLocation::OnAwake() {
    StartRoutine(Lookup());
}

platform::Routine NetworkLocation::Lookup() {
    const std::string geolocationHost = platform::Settings::Get("geolocation.host");
    if (platform::OfflineNotice::NoEndpoint("country lookup", geolocationHost)) co_return;
    platform::HttpRequest request;
    request.url = geolocationHost + std::string(REQUEST_PATH);
    double timeout =
        platform::Settings::GetNumber("geolocation.timeoutSeconds", DEFAULT_TIMEOUT_SECONDS);
    // One limit serves both the connection and the whole request, 10 seconds unless the setting
    // says otherwise.
    request.connectTimeoutSeconds = timeout;
    request.timeoutSeconds = timeout;
    auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    co_await AwaitHttp(std::move(request), answer);

    Log::Debug("[NetworkLocation] Loading....");
    // The first star goes through the shared pointer, the second through the optional. This is
    // valid because AwaitHttp() resumes only once the optional holds a response.
    const platform::HttpResponse& response = **answer;
    if (!response.ok()) {
        if (!platform::OfflineNotice::Unreachable("country lookup", response))
            Log::Error("[NetworkLocation] Loading Error");
        co_return;
    }
    // A large answer is read off the main thread; only the record's fields come back.
    platform::JsonParseTask parse(response.body, "geolocation answer",
                                  platform::Json::FieldNames<::CountryLocation>());
    // A parse that is already done costs no wait. Capturing `parse` by reference works because it
    // lives in this routine's frame while the routine is suspended.
    if (!parse.Ready()) co_await platform::WaitUntil{[&parse] { return parse.Ready(); }};
    std::optional<platform::JsonValue> parsed = parse.Take().value;
    if (!parsed || !parsed->is_object()) {
        // The earlier answer stays; this run keeps using it.
        Log::Error("[NetworkLocation] Loading Error: the answer is not valid JSON");
        co_return;
    }
    ::CountryLocation location;
    platform::Json::FromJson(*parsed, location, "geolocation answer");
    SetCountryLocation(location);
    // Set after the store is written, so whoever sees FinalUpdate() return true reads this run's
    // country code.
    finalUpdate = true;
}
