#pragma once
// GamePanelWeapon: the HUD's weapon bar. Level play asks it for a weapon to offer on a grown
// floor; the offer is a kind drawn uniformly from the bar's weapons.

#include <vector>

#include "data/CharData.h"
#include "platform/core/Component.h"

class GamePanelWeapon : public platform::Cloneable<GamePanelWeapon> {
public:
    // The weapon kinds the bar offers; the default is every sword, axe and hammer kind.
    std::vector<CharID> lstWeapon = DefaultWeapons();

    // A weapon offer: a kind drawn from `lstWeapon`, with power 0 (the caller sets it).
    CharData GetCharData() const;
    // The same draw without a bar in the scene (tests, tools), from the default list.
    static CharData GetCharDataOf(const GamePanelWeapon* bar);
    static std::vector<CharID> DefaultWeapons();
};
