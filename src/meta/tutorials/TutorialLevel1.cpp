/*
 * Supplies three pointings from the hero's floor: tower 1 floor 0, then tower 2 floors 1 and 0.
 */
#include "meta/tutorials/TutorialLevel1.h"

const std::vector<TutorialLevel::Pointing>& TutorialLevel1::Pointings() const {
    static const std::vector<Pointing> pointings{{true, 1, 0}, {true, 2, 1}, {true, 2, 0}};
    return pointings;
}
