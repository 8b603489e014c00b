/*
 * Shuffles a copy of the given list, so the caller's order is untouched, and takes the first name
 * not yet in the cache, which persists between draws.
 */
#include "level/AttackCycle.h"

#include <algorithm>

#include "foundation/utilities/Extentions.h"
#include "platform/system/Log.h"

std::string AttackCycle::Draw(const std::vector<std::string>& lstNameAttack) {
    lstAttackCoppy.assign(lstNameAttack.begin(), lstNameAttack.end());
    if (lstAttackCoppy.empty()) {
        platform::Log::Error("[HeroMain] no attack animation to draw from");
        return {};
    }
    Extentions::Shuffle(lstAttackCoppy);
    auto unused = std::find_if(lstAttackCoppy.begin(), lstAttackCoppy.end(), [this](const auto& n) {
        return std::find(lstAttackCache.begin(), lstAttackCache.end(), n) == lstAttackCache.end();
    });
    std::string name;
    if (unused != lstAttackCoppy.end() && !unused->empty()) {
        name = *unused;
    } else {
        // Every name of the cycle was used (or an empty name was met): a new cycle starts.
        lstAttackCache.clear();
        // The name just used may come up again here: with A and B both cached, a shuffle to B, A
        // returns B and leaves only B cached.
        name = lstAttackCoppy.front();
    }
    lstAttackCache.push_back(name);
    platform::Log::Debug("[HeroMain] Log name Attack:" + name);
    return name;
}
