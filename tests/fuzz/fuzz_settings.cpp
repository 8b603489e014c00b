// The settings override in the data directory: any bytes there merge over the shipped
// settings (or are skipped), and every setting the game reads still reads.
#include "FuzzKit.h"
#include "platform/sdk/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog quiet;
    fuzz::WriteDataFile(std::string(platform::Settings::OVERRIDE_FILE), fuzz::Text(data, size));
    platform::Settings::Reload();
    for (const char* key :
         {"tracking.host", "tracking.apiKey", "geolocation.host", "geolocation.timeoutSeconds",
          "remoteConfig.url", "ads.localFillRate"}) {
        (void)platform::Settings::Get(key);
        (void)platform::Settings::GetNumber(key, 1);
        (void)platform::Settings::GetBool(key, false);
        (void)platform::Settings::Has(key);
    }
    return 0;
}
