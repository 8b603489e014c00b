#pragma once
// A component that notes the application notices it hears, in order, for the tests of the
// life cycle.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform::testing {

class AppWatcher : public Cloneable<AppWatcher> {
public:
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

}  // namespace platform::testing
