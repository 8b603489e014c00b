#pragma once
// Sends small JSON records about play to the game's tracking service: one per finished level,
// and coin-flow and advertisement records from the debug operations. Every record is the
// shared PostObjet, posted to host + "/?apikey=" + key (the "tracking.host" and
// "tracking.apiKey" settings). It also looks the player's country name up once from the
// geolocation service ("geolocation.host") and puts it in every record. Nothing waits for an
// answer; failures are logged and dropped.

#include <functional>
#include <optional>
#include <string>

#include "foundation/singleton/SingletonSlot.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"
#include "services/tracking/PostObjet.h"

class NetworkTarvo : public platform::Cloneable<NetworkTarvo> {
public:
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 10;

    // The stored instance, else the first one in the loaded scenes (an error when none).
    static NetworkTarvo* Instance() { return instance.Find(); }
    static bool HasInstance() { return instance.Has(); }
    // The record shared by every post; exists from the first instance's first frame on.
    static std::optional<PostObjet>& Obj() { return obj; }

    void Awake() override;
    void Start() override;

    // The level controller calls it once when a level ends (`duration` 0).
    void PostLevel(int level, float duration, bool win);
    void PostSinkSource(int amount, const std::string& eventType);
    void PostAds(const std::string& type, const std::string& adWhere);
    // Debug operations meant for controls; nothing in the game calls them.
    void TestSink() { PostSinkSource(10, "sink"); }
    void TestAds() { PostAds("Interstitial", "TestAds"); }
    // A coin change: a positive change posts "sink", a negative one "source", zero nothing.
    // Attached to no event (see the notes in the .cpp).
    void OnCoinChange(int change);

    // The country name lookup; its answer becomes CurCountry.
    platform::Routine Detect();

    std::string host;
    std::string apiID;
    std::string gameID = "com.korrin.towerkin";
    std::string CurCountry;

private:
    std::string URL() const { return host + "/?apikey=" + apiID; }
    // Common fields of every post, and a new lookup while the country is unknown.
    PostObjet& BeginPost();
    void SendPost();
    platform::Routine Request(std::string url, std::string json,
                              std::function<void(const std::string*)> callback);

    static inline SingletonSlot<NetworkTarvo> instance;
    static inline std::optional<PostObjet> obj;
};
