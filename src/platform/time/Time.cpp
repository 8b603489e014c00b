/*
 * Moves real time by the whole delta but the other clocks by at most 1/3 second, scaled after that
 * cap.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace platform {

void Time::Advance(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    s_.realtime += realDelta;
    s_.unscaledDelta = std::min(realDelta, maximumDeltaTime);
    s_.delta = s_.unscaledDelta * s_.scale;
    s_.unscaledTime += s_.unscaledDelta;
    s_.time += s_.delta;
    ++s_.frames;
}

}  // namespace platform
