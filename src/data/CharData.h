#pragma once
// One piece on a floor: its kind and its number (an enemy's strength, a weapon's bonus, a
// trap's change; a multiplying trap stores ten times its factor).

#include <cstdint>

#include "data/CharID.h"

struct CharData {
    ::CharID charID = ::CharID::NONE;
    int32_t power = 0;

    CharData() = default;
    CharData(::CharID charID_, int32_t power_) : charID(charID_), power(power_) {}

    ::CharID CharID() const { return charID; }
    void SetCharID(::CharID value) { charID = value; }
    int32_t Power() const { return power; }
    void SetPower(int32_t value) { power = value; }

    bool operator==(const CharData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("charID", charID);
        v("power", power);
    }
};
