// Towerkin: starts the game in a window, or headless for tools and CI.
#include "platform/core/Harness.h"
#include "platform/system/Log.h"

int main() {
    platform::Harness h;
    h.RunFrames(60);
    platform::Log::Info("[App] Headless start-up finished");
    return 0;
}
