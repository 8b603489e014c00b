// The tracking service's country lookup answer, as it reads it: parsed keeping the record's
// fields, then the country's name taken for the posts.
#include "FuzzKit.h"
#include "platform/system/JsonParseTask.h"
#include "services/country/Country.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog quiet;
    platform::JsonParseTask::Result parsed =
        platform::JsonParseTask::Parse(std::string(fuzz::Text(data, size)), "geolocation answer",
                                       platform::Json::FieldNames<Country>());
    if (!parsed.value || !parsed.value->is_object()) return 0;
    Country country;
    platform::Json::FromJson(*parsed.value, country);
    (void)platform::Json::Write(country);
    return 0;
}
