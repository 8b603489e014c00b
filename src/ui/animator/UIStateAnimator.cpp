/*
 * Switches states in two steps: SetTrigger only records a request, and the next Update takes it up
 * and calls Enter, which stops the old clip and plays the new one. A waiting trigger or a playing
 * clip counts as transition, and PlayStateRoutine polls that at the end of each frame.
 */
#include "ui/animator/UIStateAnimator.h"

#include <cstdint>

#include <fmt/format.h>

#include "platform/core/Object.h"
#include "platform/system/Log.h"

namespace Vesko::Engine::UI {

// Copies only the authored setup, so a copy starts with no trigger, current state or running clip.
UIStateAnimator::UIStateAnimator(const UIStateAnimator& other)
    : Cloneable(other), states(other.states), defaultState(other.defaultState) {}

int UIStateAnimator::StringToHash(std::string_view name) {
    // FNV-1a: the same number on every run and machine; 0 is kept for "none".
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    int value = static_cast<int>(h);
    return value == 0 ? 1 : value;
}

const UIStateAnimator::State* UIStateAnimator::Find(int hash) const {
    for (const State& s : states)
        if (StringToHash(s.name) == hash) return &s;
    return nullptr;
}

bool UIStateAnimator::HasState(int hash) const {
    return Find(hash) != nullptr;
}

void UIStateAnimator::SetTrigger(int hash) {
    if (!Find(hash)) {
        platform::Log::Warning(fmt::format("[UIStateAnimator] '{}' has no state for trigger {}",
                                           gameObject() ? gameObject()->name : "?", hash));
        return;
    }
    // There is a single slot: a second valid trigger before the next Update replaces the first.
    pendingTrigger_ = hash;
}

void UIStateAnimator::Update() {
    if (!started_) {
        started_ = true;
        // The default state is taken on without playing its clip.
        if (current_ == 0 && !defaultState.empty()) current_ = StringToHash(defaultState);
    }
    if (pendingTrigger_ == 0) return;
    const State* state = Find(pendingTrigger_);
    // Cleared before Enter, so a trigger set while the state is being entered is not lost.
    pendingTrigger_ = 0;
    if (state) Enter(*state);
}

void UIStateAnimator::Enter(const State& state) {
    if (UIAnimation* old = clip_.Get()) old->Stop();
    current_ = StringToHash(state.name);
    clip_ = state.clip.Get(this);
    // If one clip played with token 1 and the next with 2, a late finish of the first no longer
    // matches and leaves `playing_` alone.
    const int token = ++playToken_;
    UIAnimation* clip = clip_.Get();
    if (!clip) {
        playing_ = false;
        return;
    }
    // Set before Play, so a clip that finishes within that call can still clear it.
    playing_ = true;
    platform::Ref<UIStateAnimator> self(this);
    clip->Play([self, token] {
        if (UIStateAnimator* a = self.Get(); a && a->playToken_ == token) a->playing_ = false;
    });
}

platform::Routine PlayStateRoutine(platform::Ref<UIStateAnimator> animator, int triggerHash,
                                   int stateHash, std::function<void()> onCompleted) {
    if (animator && animator->HasState(triggerHash)) {
        animator->SetTrigger(triggerHash);
        bool settled = false;
        while (true) {
            co_await platform::EndOfFrame{};
            if (settled) break;
            UIStateAnimator* a = animator.Get();
            // A destroyed animator ends the wait, and `onCompleted` still runs.
            if (!a) break;
            if (!a->IsInTransition()) settled = a->IsInState(stateHash);
        }
    }
    if (onCompleted) onCompleted();
}

}  // namespace Vesko::Engine::UI
