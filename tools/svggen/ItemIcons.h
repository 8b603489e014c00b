#pragma once
// ItemIcons: the icons of the item catalogue (coins, keys, the eight skins, the five armors)
// under icons/items/, and the quest icons under icons/quests/, named after their ItemID and
// QuestID names.

#include "SpriteSet.h"

namespace svggen {

void SaveItemIcons(SpriteSet& set);
void SaveQuestIcons(SpriteSet& set);

}  // namespace svggen
