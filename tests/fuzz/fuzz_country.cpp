// The country lookup's answer, as the game reads it: parsed keeping the record's fields,
// stored in the preferences and read back as the player's country.
#include "FuzzKit.h"
#include "platform/system/JsonParseTask.h"
#include "services/country/NetworkLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog quiet;
    (void)fuzz::DataDirectory();
    platform::JsonParseTask::Result parsed =
        platform::JsonParseTask::Parse(std::string(fuzz::Text(data, size)), "geolocation answer",
                                       platform::Json::FieldNames<CountryLocation>());
    if (!parsed.value || !parsed.value->is_object()) return 0;
    CountryLocation location;
    platform::Json::FromJson(*parsed.value, location, "geolocation answer");
    NetworkLocation::SetCountryLocation(location);
    (void)NetworkLocation::CountryLocation();
    return 0;
}
