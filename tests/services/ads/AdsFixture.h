/*
 * Runs the ad managers on a simulated engine whose ad, analytics and attribution services are
 * fakes, scripted before a call and read back after it. The constructor puts the fakes in place,
 * sets the clock and the static switches, and then creates the data manager. The ad managers are
 * left to CreateAds and CreateAppOpen, so a test can still script loads or change a switch before
 * start-up reads them. From there a test moves time through the harness and checks the recorded
 * loads, shows, events and log lines.
 */
#pragma once
// Advertising tests run on a headless engine with the scripted SDKs installed (ad mediation,
// app-open ads, analytics, attribution), a data manager for the player's level, and the ad
// managers created as the start-up creates them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Harness.h"
#include "platform/sdk/FakeAdMediation.h"
#include "platform/sdk/FakeAnalytics.h"
#include "platform/sdk/FakeAppOpenAds.h"
#include "platform/sdk/FakeAttribution.h"
#include "platform/system/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/GameAds.h"
#include "services/analytics/CountryConfig.h"
#include "services/analytics/GameFirebase.h"

class AdsFixture : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the log capture and the engine exist before the
    // fakes go in. Use takes over each fake and returns the reference kept here.
    AdsFixture()
        : sdk(platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>())),
          appOpen(platform::AppOpenAds::Use(std::make_unique<platform::FakeAppOpenAds>())),
          analytics(platform::AnalyticsClient::Use(std::make_unique<platform::FakeAnalytics>())),
          attribution(platform::Attribution::Use(std::make_unique<platform::FakeAttribution>())) {
        platform::Clock::Set(platform::DateTime::FromParts(2024, 3, 5, 9, 30));
        // These switches are static and outlast a test, so each one is set again here; otherwise a
        // test that turns ConfigOpenApp off would change the next test in the same process.
        AppOpenAdManager::showFirstOpen = false;
        AppOpenAdManager::ConfigOpenApp = true;
        AppOpenAdManager::ConfigResumeApp = true;
        data = h.scene().Create("DataManager")->AddComponent<DataManager>();
    }

    // GameAds, initialised with the SDK (its first loads answered).
    GameAds* CreateAds() {
        // A second call overwrites the pointer, so destroy the earlier manager first when a test
        // needs a fresh one.
        ads = h.scene().Create("GameAds")->AddComponent<GameAds>();
        h.RunFrames(3);
        return ads;
    }
    AppOpenAdManager* CreateAppOpen() {
        appOpenManager = h.scene().Create("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
        h.RunFrames(3);
        return appOpenManager;
    }
    void SetLevel(int level) { data->PlayerData().Level = level; }
    static void SetTutorialAds(bool on) {
        GameFirebase::SetListConfigCountry({CountryConfig("ALL", true, true, on, true, 30)});
    }

    // The analytics events of that name, in order.
    std::vector<platform::FakeAnalytics::Event> EventsNamed(const std::string& name) const {
        std::vector<platform::FakeAnalytics::Event> found;
        for (const auto& e : analytics.events)
            if (e.name == name) found.push_back(e);
        return found;
    }
    static std::string TextOf(const platform::FakeAnalytics::Event& e, const std::string& key) {
        for (const auto& p : e.parameters)
            if (p.name == key) {
                if (auto* text = std::get_if<std::string>(&p.value)) return *text;
            }
        return "<none>";
    }
    int ShowsOf(platform::AdFormat format, const std::string& placement = "*") const {
        int n = 0;
        for (const auto& s : sdk.shows)
            n += s.format == format && (placement == "*" || s.placement == placement);
        return n;
    }
    // Real time of every load of a format.
    std::vector<double> LoadTimes(platform::AdFormat format) const {
        // Failed loads are included, so the gap between neighbouring entries is the retry delay.
        std::vector<double> times;
        for (const auto& l : sdk.loads)
            if (l.format == format) times.push_back(l.time);
        return times;
    }
    platform::Audio& Sound() { return h.engine().GetService<platform::Audio>(); }

    // Declared before the engine, so it is listening when the engine starts and is destroyed after
    // it.
    platform::LogCapture log;
    platform::Harness h;
    platform::FakeAdMediation& sdk;
    platform::FakeAppOpenAds& appOpen;
    platform::FakeAnalytics& analytics;
    platform::FakeAttribution& attribution;
    DataManager* data = nullptr;
    GameAds* ads = nullptr;
    AppOpenAdManager* appOpenManager = nullptr;
};
