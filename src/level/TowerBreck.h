#pragma once
// TowerBreck: the hero's tower bursting under the giant hero of the boss finale. It plays its
// burst once and then removes itself; the template starts the burst when a copy is made.
//
// Object tree: <burst> TowerBreck, child "display" (SpineBase + the bursting figure).

#include <string>

#include "level/SpineBase.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

class TowerBreck : public platform::Cloneable<TowerBreck> {
public:
    static constexpr float TIMED_SECONDS = 1;

    platform::ChildRef<SpineBase> spineBase{"display"};
    std::string animBreack = "break";
    bool breakOnStart = true;
    // Size of the figure at scale 1, world units (FitTo scales it to a tower).
    platform::Vector2 figureSize{1.6f, 3.6f};

    // Plays the burst once and destroys this object when it ends.
    void Breack();
    // Destroys this object after one second.
    void BreackTimed();
    // Scales the figure so that it covers a tower of `size` (world units).
    void FitTo(platform::Vector2 size);

    void Start() override;

private:
    platform::Routine DestroyAfter(float seconds);
};
