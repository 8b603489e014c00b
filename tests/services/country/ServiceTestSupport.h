#pragma once
// Shared by the service tests: settings written into the test's data directory, and a frame
// loop that runs real frames a millisecond apart until an HTTP answer has had its effect.

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/core/Harness.h"
#include "platform/sdk/Settings.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/HttpTestServer.h"
#include "platform/system/Json.h"

namespace servicetest {

// Lays `values` over the shipped settings for this test (the data directory's override file).
inline void UseSettings(const platform::JsonValue& values) {
    platform::AtomicFile::Write(platform::DataDirectory::PathOf(platform::Settings::OVERRIDE_FILE),
                                platform::Json::Write(values));
    platform::Settings::Reload();
}

// Starts the server and waits until it listens: a server stopped before it listens never
// stops.
inline void StartServer(httptest::TestServer& server) {
    server.server.set_keep_alive_max_count(1);  // no idle connection holds the stop up
    server.Start();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Runs frames until `done` holds, or ten seconds of wall time pass (false).
inline bool PumpUntil(platform::Harness& h, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        h.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace servicetest
