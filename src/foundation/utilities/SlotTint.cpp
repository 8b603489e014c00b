/*
 * Recolours a skeleton's slots in one pass, testing each name against the ignore rules first and
 * the weapon list second.
 */
#include "foundation/utilities/SlotTint.h"

#include <algorithm>

#include "platform/skeleton/Skeleton.h"
#include "platform/system/Log.h"

namespace SlotTint {

void Apply(platform::Skeleton& skeleton, platform::Color color,
           const std::vector<std::string>& ignoreSlots,
           const std::vector<std::string>& lstSlotWeapon) {
    static const platform::Color WEAPON_BLUE(0, 0, 1, 1);
    for (platform::Slot& slot : skeleton.slots()) {
        const std::string& name = slot.name();
        bool ignored =
            std::find(ignoreSlots.begin(), ignoreSlots.end(), name) != ignoreSlots.end() ||
            name.find("eff") != std::string::npos;  // "effect" contains "eff"
        // Ignoring wins over the weapon list: a listed weapon slot named "sword_eff" keeps its
        // present colour.
        if (ignored) {
            platform::Log::Debug("Ignore " + name);
        } else if (std::find(lstSlotWeapon.begin(), lstSlotWeapon.end(), name) !=
                   lstSlotWeapon.end()) {
            // Weapon slots take nothing from `color`, not even its alpha.
            slot.color = WEAPON_BLUE;
        } else {
            slot.color = color;
        }
    }
}

}  // namespace SlotTint
