/*
 * Chooses between flying a reward and paying it on the spot. Each request asks Effect for a
 * controller that can fly the stack, then either hands the callback over to it or runs it at once.
 * FromElement only works out a screen point and goes on through FromPoint.
 */
#include "meta/collection/RewardFlight.h"

#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/CollectionController.h"
#include "platform/core/Object.h"
#include "platform/render/Screen.h"
#include "platform/screen/RectTransform.h"

namespace RewardFlight {

namespace {
// The effect, when it is there and the stack is one it flies (it never calls back for a
// stack of no amount).
CollectionController* Effect(const ItemStack& stack) {
    // An amount of zero or less gives null without searching the scenes, and callers treat null as
    // "pay now".
    return stack.Amount() > 0 ? SceneLookup::Find<CollectionController>() : nullptr;
}
}  // namespace

void FromPoint(const ItemStack& stack, platform::Vector3 from, std::function<void()> onLanded) {
    if (CollectionController* effect = Effect(stack))
        effect->StartCollection(stack, from, std::move(onLanded));
    else if (onLanded)
        onLanded();
}

void FromElement(const ItemStack& stack, platform::Object* element,
                 std::function<void()> onLanded) {
    // The fallback point: on a 1080 by 1920 screen this is (540, 960).
    platform::Vector2 at(static_cast<float>(platform::Screen::width()) * 0.5f,
                         static_cast<float>(platform::Screen::height()) * 0.5f);
    if (auto* rt = element ? element->GetComponent<platform::RectTransform>() : nullptr)
        at = rt->ScreenPosition();
    FromPoint(stack, platform::Vector3(at.x, at.y, 0), std::move(onLanded));
}

void FromCentre(const ItemStack& stack, std::function<void()> onLanded) {
    if (CollectionController* effect = Effect(stack))
        effect->GetItem(stack, std::move(onLanded));
    else if (onLanded)
        onLanded();
}

}  // namespace RewardFlight
