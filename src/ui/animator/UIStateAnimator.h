#pragma once
// UIStateAnimator: a small state machine for screen elements, standing in for an animator.
// It has named states, each with a clip: a UIAnimation (transitions, which are tweens) in its
// own object tree. A trigger names the state to go to; on its next Update the animator
// enters that state and plays the state's clip. It counts as "in transition" from the trigger
// until the clip has finished, and "in" the state after that.
//
// Animated frames and tabs drive it through PlayStateRoutine: set the trigger, then wait until
// the animator has settled in the state.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"
#include "ui/common/ComponentRef.h"
#include "ui/transitions/UIAnimation.h"

namespace Vesko::Engine::UI {

class UIStateAnimator : public platform::Cloneable<UIStateAnimator> {
public:
    struct State {
        std::string name;
        ComponentRef<UIAnimation> clip;  // unset: the state is reached at once
    };
    std::vector<State> states;
    // The state it is in before any trigger ("" for none).
    std::string defaultState;

    UIStateAnimator() = default;
    UIStateAnimator(const UIStateAnimator& other);

    // A stable number for a state or trigger name.
    static int StringToHash(std::string_view name);

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    // A trigger that names no state is logged and dropped.
    void SetTrigger(int hash);
    bool HasState(int hash) const;
    // A trigger waits, or the current state's clip still plays.
    bool IsInTransition() const { return pendingTrigger_ != 0 || playing_; }
    // The state it is in (or going to while in transition).
    bool IsInState(int hash) const { return current_ != 0 && current_ == hash; }

    void Update() override;

private:
    const State* Find(int hash) const;
    void Enter(const State& state);

    int pendingTrigger_ = 0;
    int current_ = 0;
    bool started_ = false;
    bool playing_ = false;
    int playToken_ = 0;  // tells a finished clip of an earlier state from the current one
    platform::Ref<UIAnimation> clip_;
};

// Sets the trigger, then at every end of frame checks whether the animator is out of
// transition and in the state; at the end of the frame after that was first seen, runs
// `onCompleted`. With no animator, or no such state, it completes at once.
platform::Routine PlayStateRoutine(platform::Ref<UIStateAnimator> animator, int triggerHash,
                                   int stateHash, std::function<void()> onCompleted);

}  // namespace Vesko::Engine::UI
