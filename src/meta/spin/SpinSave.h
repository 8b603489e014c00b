#pragma once
// The stored free-spin timer: when the countdown last started (the last free spin, or the
// creation of the record). A free spin is due TIME_COUNT_DOWN seconds after that.

#include <string>

#include "platform/time/Clock.h"

struct SpinSave {
    static constexpr int TIME_COUNT_DOWN = 1800;

    std::string str_timeStart;

    // A new player: the countdown starts now.
    SpinSave();

    platform::DateTime DateStart() const;
    platform::DateTime TimeGetReward() const { return DateStart().AddSeconds(TIME_COUNT_DOWN); }
    bool CanGetFree() const { return platform::Clock::Now() >= TimeGetReward(); }
    void SetTimeStart();

    bool operator==(const SpinSave&) const = default;

    template <class V>
    void Fields(V& v) {
        v("str_timeStart", str_timeStart);
    }
};
