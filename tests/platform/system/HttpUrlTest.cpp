// URLs made fit for logs: no query, no fragment, no user info.
#include <gtest/gtest.h>

#include "platform/system/HttpUrl.h"

using platform::HttpUrl;

namespace {

TEST(HttpUrl, RedactedDropsQueryFragmentAndUserInfo) {
    struct Case {
        const char* url;
        const char* redacted;
    };
    for (const Case& c : {
             Case{"https://track.example/?apikey=abc123", "https://track.example/"},
             Case{"http://127.0.0.1:8765/json/?fields=status,countryCode",
                  "http://127.0.0.1:8765/json/"},
             Case{"https://user:pw@host/path#part", "https://host/path"},
             Case{"https://host?key=1", "https://host"},
             Case{"https://host/a@b/c?x", "https://host/a@b/c"},
             Case{"/relative?key=1", "/relative"},
             Case{"", ""},
         }) {
        EXPECT_EQ(HttpUrl::Redacted(c.url), c.redacted) << c.url;
    }
}

TEST(HttpUrl, RedactAllCleansEveryUrlInASentence) {
    EXPECT_EQ(HttpUrl::RedactAll("Failed: 'https://a:b@h/p?apikey=K' then http://h2/q?k=2 end?"),
              "Failed: 'https://h/p' then http://h2/q end?");
    EXPECT_EQ(HttpUrl::RedactAll("Could not resolve host: tracking"),
              "Could not resolve host: tracking");
}

}  // namespace
