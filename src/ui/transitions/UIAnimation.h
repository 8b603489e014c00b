#pragma once
// UIAnimation: plays a set of transitions as one animation. This (the framework's) animation
// plays every transition on its own object, in the order they were added; the game's frames
// use the hand-set list of ::UIAnimation (ui/transitions/reduced/UIAnimation.h).
//
// The animation counts as finished when its first transition finishes, so set-ups put the
// longest one first; Initialize() sorts them that way (nothing in the game calls it).

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/transitions/UITransition.h"

namespace Vesko::Engine::UI {

class UIAnimation : public platform::Cloneable<UIAnimation> {
public:
    // Longest total duration (delay + duration) first.
    struct UITransitionComparer {
        bool operator()(const UITransition* x, const UITransition* y) const {
            return y->TotalDuration() < x->TotalDuration();
        }
    };
    static inline const UITransitionComparer comparer{};

    UIAnimation() = default;
    // A copy gathers its own transitions.
    UIAnimation(const UIAnimation& other) : Cloneable(other) {}

    // Sorts the transitions with `comparer` (ties keep their order).
    void Initialize();
    // Stops every transition and writes its start state.
    void ResetState();
    // Stops every transition without completing it.
    void Stop();
    void Play() { Play(nullptr); }
    // Stops, then starts every transition; `onCompleted` goes to the first one (at once when
    // there are none).
    void Play(std::function<void()> onCompleted);

    // The transitions as they play, gathered on first use.
    const std::vector<platform::Ref<UITransition>>& Transitions();
    // Gathers them again (after transitions were added or removed).
    void CollectTransitions();

protected:
    // Every transition on the own object.
    virtual void Gather(std::vector<platform::Ref<UITransition>>& out);

private:
    std::vector<platform::Ref<UITransition>> transitions_;
    bool gathered_ = false;
};

}  // namespace Vesko::Engine::UI
