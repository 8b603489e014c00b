/*
 * Passes events and user properties to the analytics client behind a readiness gate, and keeps the
 * per-country configuration list in the preference store. A successful dependency check opens the
 * gate and starts a chain of callbacks (defaults, fetch, activate) that ends by writing the remote
 * list to the store. Configuration lookups read the store, not the client, so an earlier list
 * serves until the chain completes. The code to look up comes from NetworkLocation, which runs its
 * own request independently of that chain.
 */
#include "services/analytics/GameFirebase.h"

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/sdk/AnalyticsClient.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/OfflineNotice.h"
#include "platform/system/Prefs.h"
#include "services/country/NetworkLocation.h"

using platform::AnalyticsClient;
using platform::Log;
using platform::Prefs;

namespace {

// Folds ASCII letters only, whatever the locale: 'V' (86) plus 32 is 'v' (118), so "VN" equals
// "vn". Other bytes must match exactly.
bool SameCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A bad stored list is read again on every call until it is replaced; it is reported once.
void ReportBadList(const std::string& text) {
    // Remembers just the last text reported, so a different bad text is logged again, and so is
    // the first one if it returns after that.
    static std::string reported;
    if (text == reported) return;
    reported = text;
    Log::Error(
        "[GameFirebase] The stored list_config_country is not a JSON list of country "
        "configurations; the default configuration applies");
}

// An empty list becomes an empty JSON array, not empty text, so ListConfigCountry() reads it back
// as a list with no entries rather than as nullopt.
std::string ListText(const std::vector<CountryConfig>& list) {
    platform::JsonValue array = platform::JsonValue::array();
    for (const CountryConfig& entry : list)
        array.push_back(platform::Json::ToJson(entry));
    return platform::Json::Write(array);
}

}  // namespace

void GameFirebase::OnAwake() {
    // A further wake after the client is ready must not run the configuration chain again.
    if (isInitialized) return;
    // The answer can arrive after this component is gone, so the callbacks hold a Ref and test it
    // before touching any member.
    platform::Ref<GameFirebase> self = this;
    AnalyticsClient::Current().CheckAndFixDependencies(
        [self](AnalyticsClient::DependencyStatus status) {
            if (!self) return;
            if (status != AnalyticsClient::DependencyStatus::Available) {
                Log::Error(
                    fmt::format("[GameFirebase] Could not resolve all Firebase dependencies: {}",
                                platform::ToString(status)));
                // The flag stays false, so messages keep being dropped while this instance exists
                // and the typed getters keep returning their defaults.
                return;
            }
            Log::Debug("[GameFirebase] Initialized");
            // Must come before the remote configuration starts: the last step of that chain reads
            // through GetStringValue(), which would return its default and store that instead of
            // the fetched list.
            self->isInitialized = true;
            self->StartRemoteConfig();
        });
}

void GameFirebase::OnEnable() {
    using namespace Tarvo::Base::Events;
    EventDispatcher::AddListener<EventKey::UserPropertyChange>(this,
                                                               &GameFirebase::OnUserPropertyChange);
}

void GameFirebase::OnDisable() {
    using namespace Tarvo::Base::Events;
    // Names the same event, object and method as the registration in OnEnable(), so the two stay a
    // pair.
    EventDispatcher::RemoveListener<EventKey::UserPropertyChange>(
        this, &GameFirebase::OnUserPropertyChange);
}

void GameFirebase::OnUserPropertyChange(Tarvo::Base::Events::EventKey::UserPropertyChange e) {
    // Passes through the same gate as direct calls; a property raised before the client is ready
    // is lost, not queued.
    SetProperty(e.name, e.value);
}

void GameFirebase::StartRemoteConfig() {
    // The current list is the default, so a run whose fetch fails still reads what it had.
    std::string current;
    // With nothing stored this is a one-entry array holding the default configuration; with an
    // unusable stored list the text stays empty.
    if (auto list = ListConfigCountry()) current = ListText(*list);
    platform::Ref<GameFirebase> self = this;
    Log::Debug("[FirebaseRemoteConfig] Set defaults value");
    AnalyticsClient::Current().SetDefaults(
        {{std::string(LIST_CONFIG_COUNTRY), current}}, [self](bool completed) {
            if (!self) return;
            if (completed)
                Log::Debug("[FirebaseRemoteConfig] Set defaults value completed");
            else
                Log::Error("[FirebaseRemoteConfig] Set defaults value failed");
            // Reached whether or not the defaults were accepted; a failure there is logged and the
            // fetch still goes ahead.
            Log::Debug("[FirebaseRemoteConfig] Fetch");
            AnalyticsClient::Current().Fetch(0, [self](bool fetched) {
                if (!self) return;
                if (!fetched) {
                    // Offline, the defaults simply stay: the client has said so once already.
                    if (!platform::OfflineNotice::IsOffline(AnalyticsClient::REMOTE_CONFIG_SERVICE))
                        Log::Error("[FirebaseRemoteConfig] Fetch failed");
                    // Without an activation fireBaseConfigUpdate stays false, so CountryConfig()
                    // goes on looking up the stored list for the rest of the run.
                    return;
                }
                Log::Debug("[FirebaseRemoteConfig] Fetch completed");
                // Fetched values become readable only once activated, so the list is copied to the
                // store inside this callback and not right after the fetch.
                AnalyticsClient::Current().Activate([self](bool activated) {
                    if (!self) return;
                    if (!activated) {
                        Log::Error("[FirebaseRemoteConfig] Activate failed");
                        return;
                    }
                    Log::Debug("[FirebaseRemoteConfig] Fetch and activate completed");
                    // Stored whatever it is: the next reads, in this run and later ones, use it.
                    Prefs::SetString(LIST_CONFIG_COUNTRY,
                                     self->GetStringValue(LIST_CONFIG_COUNTRY, ""));
                    // Raised after the write, so a CountryConfig() call that sees the flag already
                    // reads the new list.
                    self->fireBaseConfigUpdate = true;
                    Log::Debug("[FirebaseRemoteConfig] Activate completed");
                });
            });
        });
}

bool GameFirebase::Dropping() {
    // The client lives with the engine; a record used without one has nowhere to send to.
    if (!platform::Engine::HasCurrent()) return true;
    // HasInstance() is tested first, so Instance() is dereferenced only when there is one. No
    // instance gives false, an unready one true, a ready one false.
    return HasInstance() && !Instance()->isInitialized;
}

void GameFirebase::LogEvent(const GameEvent& gameEvent) {
    if (Dropping()) return;
    AnalyticsClient::Current().LogEvent(gameEvent.Name(), gameEvent.BuildFirebase());
    // Written only for events handed to the client; a dropped event leaves no line here.
    Log::Debug(fmt::format("[FirebaseAnalytics] Log Event: {}", gameEvent.ToString()));
}

void GameFirebase::SetPropertyText(std::string_view name, const std::string& value) {
    // The typed SetProperty() calls all end here with their value already turned into text, so
    // this one test covers them.
    if (Dropping()) return;
    AnalyticsClient::Current().SetUserProperty(name, value);
}

CountryConfig GameFirebase::CountryConfig() {
    if (countryConfigFinal) return countryConfigCache;
    NetworkLocation* location = SceneLookup::Find<NetworkLocation>();
    // With no NetworkLocation in the scene detection counts as unfinished, and the result is never
    // frozen while that lasts.
    bool detected = location && location->FinalUpdate();
    std::string code = NetworkLocation::CountryLocation().countryCode;
    // Both conditions are needed. Freezing after detection alone would pin an entry of the old
    // list, and freezing after activation alone would pin the previous run's country.
    if (!fireBaseConfigUpdate || !detected) return FindCountryConfigByCode(code);
    // From here on, later changes to the stored list or country no longer alter the answer of this
    // instance.
    countryConfigFinal = true;
    countryConfigCache = FindCountryConfigByCode(code);
    return countryConfigCache;
}

std::optional<std::vector<CountryConfig>> GameFirebase::ListConfigCountry() {
    if (!Prefs::HasKey(LIST_CONFIG_COUNTRY))
        return std::vector<::CountryConfig>(1);  // one default entry
    std::string text = Prefs::GetString(LIST_CONFIG_COUNTRY);
    // Empty text is turned away before parsing and without a report.
    if (text.empty()) return std::nullopt;
    std::string error;
    auto parsed = platform::Json::Parse(text, LIST_CONFIG_COUNTRY, &error);
    if (!parsed || !parsed->is_array()) {
        ReportBadList(text);
        return std::nullopt;
    }
    std::vector<::CountryConfig> list;
    list.reserve(parsed->size());
    for (const platform::JsonValue& item : *parsed) {
        ::CountryConfig entry;
        // An entry that cannot be read is skipped and the others are kept: three items with one
        // bad give two. If all are bad the list is empty, not nullopt.
        if (platform::Json::FromJson(item, entry, LIST_CONFIG_COUNTRY)) list.push_back(entry);
    }
    return list;
}

void GameFirebase::SetListConfigCountry(const std::vector<::CountryConfig>& list) {
    Prefs::SetString(LIST_CONFIG_COUNTRY, ListText(list));
}

CountryConfig GameFirebase::FindCountryConfigByCode(std::string_view code) {
    auto list = ListConfigCountry();
    // An unusable list gives a default-constructed configuration, the same result as a list with
    // neither the code nor an "ALL" entry.
    if (!list) return {};
    // Two passes let a country's own entry win wherever "ALL" stands. With entries ALL, VN the
    // code "vn" gets VN and "FR" gets ALL. Among duplicates the first wins.
    for (const ::CountryConfig& entry : *list)
        if (SameCode(entry.countryCode, code)) return entry;
    for (const ::CountryConfig& entry : *list)
        if (SameCode(entry.countryCode, COUNTRYCODE_ALL)) return entry;
    return {};
}

std::string GameFirebase::GetStringValue(std::string_view key,
                                         std::string_view defaultValue) const {
    // The default covers only the time before readiness. Afterwards it plays no part, and a key
    // gets whatever the client answers. The other typed getters follow the same rule.
    if (!isInitialized) return std::string(defaultValue);
    return AnalyticsClient::Current().GetValue(key).StringValue();
}

int64_t GameFirebase::GetLongValue(std::string_view key, int64_t defaultValue) const {
    if (!isInitialized) return defaultValue;
    return AnalyticsClient::Current().GetValue(key).LongValue();
}

bool GameFirebase::GetBooleanValue(std::string_view key, bool defaultValue) const {
    if (!isInitialized) return defaultValue;
    return AnalyticsClient::Current().GetValue(key).BooleanValue();
}

double GameFirebase::GetDoubleValue(std::string_view key, double defaultValue) const {
    if (!isInitialized) return defaultValue;
    return AnalyticsClient::Current().GetValue(key).DoubleValue();
}

float GameFirebase::GetFloatValue(std::string_view key, float defaultValue) const {
    if (!isInitialized) return defaultValue;
    // Read as a double and then narrowed, so a value with more digits than a float holds is
    // rounded.
    return static_cast<float>(GetDoubleValue(key, defaultValue));
}
