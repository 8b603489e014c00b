#pragma once
// A headless engine stepped with a fixed delta, for tests and tools: every clock, real time
// and the wall clock included, moves only by the fixed step, so a run is repeatable.

#include <functional>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/system/TemporaryDataDirectory.h"

namespace platform {

class Harness {
public:
    static constexpr double kStep = 1.0 / 60.0;
    explicit Harness(uint32_t seed = 1);
    ~Harness();

    Engine& engine() { return engine_; }
    Scene& scene() { return engine_.ActiveScene(); }
    void RunFrames(int frames);
    void RunFor(double seconds);
    // Steps until the predicate holds (checked after each frame); false if `maxSeconds` ran out.
    bool RunUntil(const std::function<bool()>& predicate, double maxSeconds = 60);
    // Loads a registered scene and steps the frame that switches to it.
    void LoadScene(int index);

private:
    // Unless the test chose a data directory, the run gets a fresh one of its own, so no test
    // ever writes into the player's real preferences.
    std::unique_ptr<TemporaryDataDirectory> dataDirectory_;
    Engine engine_;
};

}  // namespace platform
