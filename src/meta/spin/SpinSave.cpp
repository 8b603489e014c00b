/*
 * Keeps a start time as text, set to now on creation and by SetTimeStart.
 */
#include "meta/spin/SpinSave.h"

#include "data/StoredDate.h"

SpinSave::SpinSave() : str_timeStart(StoredDate::Now()) {}

platform::DateTime SpinSave::DateStart() const {
    return StoredDate::Parse(str_timeStart, "SpinSave.str_timeStart");
}

void SpinSave::SetTimeStart() {
    str_timeStart = StoredDate::Now();
}
