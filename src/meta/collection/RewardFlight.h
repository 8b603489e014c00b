#pragma once
// How the reward screens pay: the stack flies to its counter through the collection effect and
// the payment runs when it lands. Where the effect cannot fly (none in the scenes, a stack of
// no amount) the payment runs at once instead, so a claim is never left unpaid.

#include <functional>

#include "data/ItemStack.h"
#include "platform/core/Math.h"

namespace platform {
class Object;
}

namespace RewardFlight {

// From a screen point (pixels).
void FromPoint(const ItemStack& stack, platform::Vector3 from, std::function<void()> onLanded);
// From the middle of a screen element (its pivot; the screen's middle when it has none).
void FromElement(const ItemStack& stack, platform::Object* element, std::function<void()> onLanded);
// From the middle of the screen, behind the dimming backdrop.
void FromCentre(const ItemStack& stack, std::function<void()> onLanded);

}  // namespace RewardFlight
