#pragma once
// SlotTint: how a hero figure wears a skin colour. Every slot takes the colour, except the
// weapon slots, drawn pure blue, and the effect slots and the listed ones, left as they are
// (each logged "Ignore <slot>"). The board hero and the screen figures tint the same way.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Skeleton;
}

namespace SlotTint {

void Apply(platform::Skeleton& skeleton, platform::Color color,
           const std::vector<std::string>& ignoreSlots,
           const std::vector<std::string>& lstSlotWeapon);

}  // namespace SlotTint
