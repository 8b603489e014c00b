#pragma once
// The stored seven-day login calendar: the day indexes already claimed (in claim order) and
// the day of the last claim. Missed days do not reset the sequence.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/time/Clock.h"

struct DailySave {
    std::vector<int32_t> lstIndexReceived;
    std::string str_TimeStart;

    // A new player: nothing claimed, last claim "yesterday", so day 0 is claimable at once.
    DailySave();

    platform::DateTime dateStart() const;
    // The day the calendar points at: the last claimed one while no new calendar day has
    // begun since the claim (-1 when none), else the next in the sequence (0 after all seven).
    int GetCurIndex() const;
    bool CheckReceived(int index) const;
    // Records a claim made today.
    void AddIndexDay(int index);
    // At start-up: once all seven are claimed and a day has passed, the calendar starts over.
    void GetUpDate();

    bool operator==(const DailySave&) const = default;

    template <class V>
    void Fields(V& v) {
        v("lstIndexReceived", lstIndexReceived);
        v("str_TimeStart", str_TimeStart);
    }

private:
    // Whole days from the last claim to today, fraction dropped (negative when the clock is
    // behind the claim).
    int64_t DaysSinceClaim() const;
};
