#pragma once
// The rewarded videos of the scripted advertisement stand-in, as screen tests script and count
// them.

#include <vector>

#include "platform/sdk/FakeAdMediation.h"

namespace testing_videos {

// The next rewarded video is watched to its reward (true) or closed early (false).
inline void NextRewarded(platform::FakeAdMediation& sdk, bool earned) {
    using E = platform::FakeAdEvent;
    sdk.SetReady(platform::AdFormat::Rewarded, true);
    sdk.ScriptShows(
        platform::AdFormat::Rewarded,
        earned ? std::vector<E>{E::RewardReceived, E::Hidden} : std::vector<E>{E::Hidden}, 0.2);
}

// How many rewarded videos the game has shown.
inline int RewardedShows(const platform::FakeAdMediation& sdk) {
    int n = 0;
    for (const auto& s : sdk.shows)
        n += s.format == platform::AdFormat::Rewarded;
    return n;
}

}  // namespace testing_videos
