#pragma once
// The geolocation answer the country detection keeps: whether it worked and the two-letter
// country code. Stored as JSON under the preference key "country_location".

#include <string>

struct CountryLocation {
    std::string status = "Local";
    std::string countryCode = "ALL";

    template <class V>
    void Fields(V& v) {
        v("status", status);
        v("countryCode", countryCode);
    }
};
