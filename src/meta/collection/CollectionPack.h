#pragma once
// CollectionPack: the target a flying reward icon lands on (the coin or the key counter). Each
// arrival plays its sound and gives the counter a short pulse; the arrival's callback runs once
// the pulse is over.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "ui/common/RunningTween.h"

class CollectionPack : public platform::Cloneable<CollectionPack> {
public:
    static constexpr float PULSE_SCALE = 1.2f;
    static constexpr float PULSE_TIME = 0.1f;  // seconds, real time

    std::string soundType;  // arrival sound

    // Pulses the counter, then runs `callback` (may be empty). A pulse still running is first
    // finished, so the callback it carries is never dropped by a quick second arrival.
    void DoAction(std::function<void()> callback);

    void OnDisable() override;

private:
    // Runs the callback the running pulse carries, once.
    void Deliver();

    Vesko::Engine::UI::RunningTween tween;
    // Kept here rather than in the pulse's completion, so an arrival allocates nothing.
    std::function<void()> owed;
};
