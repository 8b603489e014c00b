/*
 * Stands in for the attribution SDK by writing each call's arguments into public fields and
 * sending nothing, so a test can read them straight after the call. A repeated setting overwrites
 * the last value, while init and start calls are counted and events pile up in call order.
 */
#pragma once
// The attribution SDK for tests: remembers every call. Install with Attribution::Use().

#include <string>
#include <vector>

#include "platform/sdk/Attribution.h"

namespace platform {

class FakeAttribution : public Attribution {
public:
    struct Event {
        std::string name;
        Values values;
    };

    void SetIsDebug(bool value) override { debug = value; }
    void InitSdk(const std::string& key, const std::string& id) override {
        devKey = key;
        appId = id;
        ++initCalls;
    }
    void StartSdk() override { ++startCalls; }
    void SendEvent(const std::string& eventName, const Values& values) override {
        events.push_back({eventName, values});
    }

    bool debug = false;
    std::string devKey, appId;
    int initCalls = 0, startCalls = 0;
    std::vector<Event> events;
};

}  // namespace platform
