// The preference store: any bytes in prefs.json load (or are set aside), every kind of value
// reads without harm, and the store saves and loads again.
#include "FuzzKit.h"
#include "platform/system/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog quiet;
    fuzz::WriteDataFile(std::string(platform::Prefs::FILE_NAME), fuzz::Text(data, size));
    platform::Prefs::Reload();
    for (const char* key : {"lastday", "days_playing", "list_config_country", "country_location"}) {
        (void)platform::Prefs::GetInt(key);
        (void)platform::Prefs::GetFloat(key);
        (void)platform::Prefs::GetString(key);
    }
    platform::Prefs::SetInt("days_playing", 1);
    platform::Prefs::Save();
    platform::Prefs::Reload();
    return 0;
}
