// The remote configuration's answer: any body reads as values or is refused, and the country
// list inside it, once stored, reads as country configurations or is refused.
#include "FuzzKit.h"
#include "platform/sdk/RemoteConfigStore.h"
#include "platform/system/Prefs.h"
#include "services/analytics/GameFirebase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog quiet;
    (void)fuzz::DataDirectory();  // the country list is kept in the preferences
    auto values = platform::RemoteConfigStore::ParseObject(fuzz::Text(data, size));
    if (!values) return 0;
    platform::RemoteConfigStore store;
    store.SetFetched(*values, 0);
    store.Activate();
    for (const auto& [key, text] : *values) {
        platform::RemoteConfigValue value = store.Get(key);
        (void)value.LongValue();
        (void)value.DoubleValue();
        (void)value.BooleanValue();
    }
    auto list = values->find(std::string(GameFirebase::LIST_CONFIG_COUNTRY));
    if (list == values->end()) return 0;
    platform::Prefs::SetString(GameFirebase::LIST_CONFIG_COUNTRY, list->second);
    (void)GameFirebase::ListConfigCountry();
    (void)GameFirebase::FindCountryConfigByCode("VN");
    return 0;
}
