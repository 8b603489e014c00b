/*
 * Steps an engine in frames of kStep, by count, by duration or until a condition holds, once the
 * constructor has settled the data directory and seeded Random.
 */
#include "platform/core/Harness.h"

#include <cmath>

#include "platform/system/DataDirectory.h"
#include "platform/time/Random.h"

namespace platform {

namespace {
std::unique_ptr<TemporaryDataDirectory> FreshDataDirectoryUnlessChosen() {
    if (!DataDirectory::Override().empty()) return nullptr;
    return std::make_unique<TemporaryDataDirectory>();
}
}  // namespace

Harness::Harness(uint32_t seed) : dataDirectory_(FreshDataDirectoryUnlessChosen()) {
    Random::InitState(seed);
}

Harness::~Harness() = default;

void Harness::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_.Frame(kStep);
}

void Harness::RunFor(double seconds) {
    // The 1e-9 absorbs division error, so 0.5 s stays at 30 frames; 0.01 s is 0.6 of a step and
    // runs one.
    RunFrames(static_cast<int>(std::ceil(seconds / kStep - 1e-9)));
}

bool Harness::RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
    int limit = static_cast<int>(std::ceil(maxSeconds / kStep));
    for (int i = 0; i < limit; ++i) {
        // Tested before each step, so a condition that already holds costs no frame.
        if (predicate()) return true;
        engine_.Frame(kStep);
    }
    return predicate();
}

void Harness::LoadScene(int index) {
    engine_.LoadScene(index);
    engine_.Frame(kStep);
}

}  // namespace platform
