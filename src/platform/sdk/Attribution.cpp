/*
 * Fetches the attribution implementation from the running engine's slot on each call.
 */
#include "platform/sdk/Attribution.h"

#include "platform/sdk/LocalAttribution.h"

namespace platform {

Attribution& Attribution::Current() {
    return Engine::Current().GetService<AttributionSlot>().Get();
}

}  // namespace platform
