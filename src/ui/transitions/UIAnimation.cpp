/*
 * Gathers transitions once, caches their handles and starts, stops or resets them together. Every
 * operation goes through Transitions(), which drops dead handles before the list is used. Play
 * gives the completion callback to the first entry alone, so list order decides when the animation
 * reports its end.
 */
#include "ui/transitions/UIAnimation.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace Vesko::Engine::UI {

const std::vector<platform::Ref<UITransition>>& UIAnimation::Transitions() {
    if (!gathered_) CollectTransitions();
    // A transition destroyed since is dropped, so "the first" is always one that exists.
    std::erase_if(transitions_, [](const platform::Ref<UITransition>& t) { return !t; });
    return transitions_;
}

void UIAnimation::CollectTransitions() {
    transitions_.clear();
    Gather(transitions_);
    gathered_ = true;
}

void UIAnimation::Gather(std::vector<platform::Ref<UITransition>>& out) {
    // Without an object the list stays empty, and still counts as gathered until
    // CollectTransitions runs again.
    if (!gameObject()) return;
    std::vector<UITransition*> found;
    gameObject()->GetComponents(found);
    for (UITransition* t : found)
        out.emplace_back(t);
}

void UIAnimation::Initialize() {
    Transitions();
    // Dead handles must be gone by now, as the comparer dereferences both pointers. Totals of 0.5,
    // 0.8 and 0.5 become 0.8, 0.5, 0.5; gathering again loses this order.
    std::stable_sort(
        transitions_.begin(), transitions_.end(),
        [](const platform::Ref<UITransition>& x, const platform::Ref<UITransition>& y) {
            return comparer(x.Get(), y.Get());
        });
}

void UIAnimation::ResetState() {
    for (const auto& t : Transitions()) {
        t->Stop();
        t->ResetState();
    }
}

void UIAnimation::Stop() {
    for (const auto& t : Transitions())
        t->Stop();
}

void UIAnimation::Play(std::function<void()> onCompleted) {
    Stop();
    const auto& list = Transitions();
    if (list.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    // Copies of the handles: a completion may change the list while it plays.
    std::vector<platform::Ref<UITransition>> playing = list;
    // The first handle was checked by Transitions() just above; later ones are tested when their
    // turn comes.
    playing[0]->DoTransition(std::move(onCompleted));
    for (size_t i = 1; i < playing.size(); ++i)
        if (playing[i]) playing[i]->DoTransition(nullptr);
}

}  // namespace Vesko::Engine::UI
