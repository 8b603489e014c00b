/*
 * Replaces the base's search of its own object with a hand-set list of references, resolved when
 * the base gathers.
 */
#include "ui/transitions/reduced/UIAnimation.h"

#include <fmt/format.h>

#include "platform/core/Object.h"
#include "platform/system/Log.h"

void UIAnimation::Add(const UITransition* transition) {
    auto ref = Vesko::Engine::UI::ComponentRef<UITransition>::To(this, transition);
    if (ref.IsSet()) transitions.push_back(ref);
    // Refreshes the base's cached list, which would otherwise lack the new entry.
    CollectTransitions();
}

void UIAnimation::Gather(std::vector<platform::Ref<UITransition>>& out) {
    for (const auto& ref : transitions) {
        // An unresolved entry is skipped; if it was first, the next one receives the completion
        // callback.
        if (UITransition* t = ref.Get(this))
            out.emplace_back(t);
        else
            platform::Log::Warning(fmt::format("[UIAnimation] '{}' has no transition at '{}' #{}",
                                               gameObject() ? gameObject()->name : "?", ref.path(),
                                               ref.index()));
    }
}
