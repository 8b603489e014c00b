/*
 * Works out which calendar day is claimable from two stored values, the claimed indexes and the
 * day of the last claim, which AddIndexDay updates together.
 */
#include "meta/daily/DailySave.h"

#include <algorithm>

#include "data/StoredDate.h"

namespace {
constexpr int DAYS_IN_CALENDAR = 7;
}

DailySave::DailySave() : str_TimeStart(StoredDate::Text(platform::Clock::Today().AddDays(-1))) {}

platform::DateTime DailySave::dateStart() const {
    return StoredDate::Parse(str_TimeStart, "DailySave.str_TimeStart");
}

int64_t DailySave::DaysSinceClaim() const {
    return static_cast<int64_t>(platform::Clock::Today().SecondsSince(dateStart()) / 86400.0);
}

int DailySave::GetCurIndex() const {
    int received = static_cast<int>(lstIndexReceived.size());
    // With three claims the result is 2 on the day of the last claim and 3 from the next day on; a
    // clock set back also gives 2.
    if (DaysSinceClaim() <= 0) return received - 1;
    if (received > DAYS_IN_CALENDAR - 1) return 0;
    return received;
}

bool DailySave::CheckReceived(int index) const {
    return std::find(lstIndexReceived.begin(), lstIndexReceived.end(), index) !=
           lstIndexReceived.end();
}

void DailySave::AddIndexDay(int index) {
    lstIndexReceived.push_back(index);
    str_TimeStart = StoredDate::Today();
}

void DailySave::GetUpDate() {
    if (static_cast<int>(lstIndexReceived.size()) >= DAYS_IN_CALENDAR && DaysSinceClaim() >= 1)
        lstIndexReceived.clear();
}
