/*
 * Fills the callback slots of an ad mediation with lambdas that all append to one list, so events
 * of the three formats stay in the order they arrived. The constructor takes the SDK callback
 * itself and passes each format to a helper that puts the format's prefix before the event name.
 * Tests then compare the whole order, look up the first event of a name or count them. The lambdas
 * hold the recorder's address, so it must stay in place and outlive the last event the mediation
 * sends.
 */
#pragma once
// Listens to every event of an ad mediation and writes each down as "<format>.<event>" with
// the real time it arrived, so tests can compare orders and delays.

#include <string>
#include <vector>

#include "platform/sdk/AdMediation.h"
#include "platform/time/Time.h"

namespace sdktest {

// Parts an event does not carry keep their defaults, so error means something only for the failure
// events.
struct RecordedAdEvent {
    std::string name;  // "inter.loaded", "rewarded.reward", "banner.revenue", ...
    double time;
    platform::AdInfo info;
    platform::AdError error;
};

class AdEventRecorder {
public:
    explicit AdEventRecorder(platform::AdMediation& ads) {
        ads.sdkInitialized = [this] { Note("sdk.initialized", {}, {}); };
        Listen(ads.interstitial, "inter");
        Listen(ads.rewarded, "rewarded");
        Listen(ads.banner, "banner");
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            names.push_back(e.name);
        return names;
    }
    // The first event of this name, or null.
    const RecordedAdEvent* Find(const std::string& name) const {
        // The pointer leads into the vector and holds only until the next event is recorded or the
        // list is cleared.
        for (const auto& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }
    int Count(const std::string& name) const {
        int n = 0;
        // Adds 0 or 1 per event. The full name must match, so "inter" alone counts nothing.
        for (const auto& e : events)
            n += e.name == name;
        return n;
    }

    // Public so that tests can index it or clear it between rounds.
    std::vector<RecordedAdEvent> events;

private:
    void Note(std::string name, const platform::AdInfo& info, const platform::AdError& error) {
        events.push_back({std::move(name), platform::Time::realtimeAsDouble(), info, error});
    }
    void Listen(platform::AdUnitEvents& unit, const std::string& kind) {
        using namespace platform;
        unit.loaded = [this, kind](const AdInfo& i) { Note(kind + ".loaded", i, {}); };
        // A failed load reports just the unit id, so an otherwise default AdInfo is built to carry
        // it.
        unit.loadFailed = [this, kind](const std::string& id, const AdError& e) {
            AdInfo i;
            i.adUnitIdentifier = id;
            Note(kind + ".loadFailed", i, e);
        };
        unit.displayed = [this, kind](const AdInfo& i) { Note(kind + ".displayed", i, {}); };
        unit.displayFailed = [this, kind](const AdInfo& i, const AdError& e) {
            Note(kind + ".displayFailed", i, e);
        };
        unit.clicked = [this, kind](const AdInfo& i) { Note(kind + ".clicked", i, {}); };
        unit.hidden = [this, kind](const AdInfo& i) { Note(kind + ".hidden", i, {}); };
        // The reward itself is dropped; only its arrival and the ad's info are kept.
        unit.rewardReceived = [this, kind](const AdInfo& i, const AdReward&) {
            Note(kind + ".reward", i, {});
        };
        unit.revenuePaid = [this, kind](const AdInfo& i) { Note(kind + ".revenue", i, {}); };
    }
};

}  // namespace sdktest
