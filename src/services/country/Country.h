#pragma once
// The full answer of the geolocation service's JSON endpoint, fields in its order. Only
// `country` (the country's name) is used, by the tracking records.

#include <string>

struct Country {
    std::string query;
    std::string status;
    std::string country;
    std::string countryCode;
    std::string region;
    std::string regionName;
    std::string city;
    std::string zip;
    float lat = 0;
    float lon = 0;
    std::string timezone;
    std::string isp;
    std::string org;

    template <class V>
    void Fields(V& v) {
        v("query", query);
        v("status", status);
        v("country", country);
        v("countryCode", countryCode);
        v("region", region);
        v("regionName", regionName);
        v("city", city);
        v("zip", zip);
        v("lat", lat);
        v("lon", lon);
        v("timezone", timezone);
        v("isp", isp);
        v("org", org);
    }
};
