/*
 * Names the quest kinds by fixed number and lists their values for code that walks the enum.
 */
#pragma once
// Quest kinds, stored as integers: 1..4 are daily quests, 201..203 achievements.

#include <cstdint>

#include "foundation/utilities/EnumValues.h"

enum class QuestID : int32_t {
    NONE = 0,
    LOGIN = 1,
    LEVEL = 2,
    WATCHADS = 3,
    QUESTCHAR = 4,
    PASSLEVEL_500 = 201,
    CLAIM_DAILY = 202,
    OWN_SKIN = 203,
};

template <>
struct EnumValues<QuestID> {
    using enum QuestID;
    // Kept by hand: a new kind must be added here too.
    static constexpr std::array values{
        NONE, LOGIN, LEVEL, WATCHADS, QUESTCHAR, PASSLEVEL_500, CLAIM_DAILY, OWN_SKIN,
    };
};
