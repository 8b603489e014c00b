#pragma once
// UIAnimation (the game's): an animation whose transitions are set by hand, as references
// into its own object tree, in the order they play. Otherwise it plays as the framework's
// animation does: finished when the first transition finishes; none at all completes at once.

#include <vector>

#include "ui/common/ComponentRef.h"
#include "ui/transitions/UIAnimation.h"
#include "ui/transitions/reduced/UITransition.h"

class UIAnimation : public platform::Cloneable<UIAnimation, Vesko::Engine::UI::UIAnimation> {
public:
    std::vector<Vesko::Engine::UI::ComponentRef<UITransition>> transitions;

    // Adds `transition` (in this animation's object tree) to the end of the list.
    void Add(const UITransition* transition);

protected:
    void Gather(std::vector<platform::Ref<UITransition>>& out) override;
};
