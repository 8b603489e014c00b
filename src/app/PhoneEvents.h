#pragma once
// The phone's life-cycle notices of `--phone-event`, sent at their times into the run: in a
// window through SDL's own queue (so they take the path a phone's do), headless straight to
// the engine.

#include <vector>

#include "AppOptions.h"
#include "platform/core/Engine.h"

namespace app {

class PhoneEvents {
public:
    PhoneEvents(std::vector<AppOptions::PhoneEvent> events, bool throughSdl);
    // Sends what is due by `elapsed` seconds; call after each frame.
    void Step(platform::Engine& engine, double elapsed);

private:
    std::vector<AppOptions::PhoneEvent> pending_;  // in time order
    size_t next_ = 0;
    bool throughSdl_;
};

}  // namespace app
