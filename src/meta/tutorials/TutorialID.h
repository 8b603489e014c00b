/*
 * Gives each tutorial a fixed number and turns that number back into its name for logs.
 */
#pragma once
// Tutorial kinds; stored numbers, so fixed.

#include <cstdint>
#include <string_view>

enum class TutorialID : int32_t {
    NONE = 0,
    START = 1,
    LEVEL0 = 2,
    LEVEL1 = 3,
    LEVEL2 = 4,
    SKIN = 5,
    USEWEAPON = 6,
};

// The member's name, as log lines write it.
constexpr std::string_view TutorialIDName(TutorialID id) {
    // There is no default case, so a compiler can warn when a new member has no name here.
    switch (id) {
        case TutorialID::NONE:
            return "NONE";
        case TutorialID::START:
            return "START";
        case TutorialID::LEVEL0:
            return "LEVEL0";
        case TutorialID::LEVEL1:
            return "LEVEL1";
        case TutorialID::LEVEL2:
            return "LEVEL2";
        case TutorialID::SKIN:
            return "SKIN";
        case TutorialID::USEWEAPON:
            return "USEWEAPON";
    }
    // A number outside the enum, such as 7, ends here.
    return "UNKNOWN";
}
