#pragma once
// Sequence: the handle of a timeline of tweens. Appended tweens play one after another, joined
// ones alongside the previous one, intervals and callbacks at their place. A sequence is built
// before it starts (the frame after its creation); tweens added to it are played by it alone.

#include <functional>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenControls.h"

namespace platform {

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControls(id) {}
    // The sequence as a plain tween handle (to keep in a Tween field, or to nest it).
    operator Tween() const { return Tween(id_); }

    Sequence& Append(Tween tween);
    // Starts at the same time as the tween last appended, joined or inserted.
    Sequence& Join(Tween tween);
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything already in the sequence later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
};

}  // namespace platform
