/*
 * Supplies two pointings from the hero himself, to floors 1 and 0 of tower 1, in that order.
 */
#include "meta/tutorials/TutorialLevel0.h"

#include "platform/system/Log.h"

const std::vector<TutorialLevel::Pointing>& TutorialLevel0::Pointings() const {
    static const std::vector<Pointing> pointings{{false, 1, 1}, {false, 1, 0}};
    return pointings;
}

void TutorialLevel0::OnStopListening() {
    platform::Log::Info("Check : Remove List");
}
