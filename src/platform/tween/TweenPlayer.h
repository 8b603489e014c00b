#pragma once
// Plays tween slots: the delay, loops, eases and values of tweeners, and the timeline of
// sequences (children, intervals, callbacks). Every callback may kill or complete any tween,
// its own included, so after each one the slot's state is checked again; slots are only
// released later, by the pool's sweep, never while their code runs.

#include <cstdint>
#include <functional>

#include "platform/tween/TweenPool.h"

namespace platform {

class TweenPlayer {
public:
    explicit TweenPlayer(TweenPool& pool) : pool_(pool) {}

    // Moves a top-level slot forward by `dt` seconds of its clock.
    void Advance(uint32_t index, float dt);
    // Jumps a top-level slot to its end; its completion callbacks run, then it is dead.
    void Complete(uint32_t index);
    // Marks a top-level slot (and its children) dead at once; OnKill runs when `callbacks`.
    void Kill(uint32_t index, bool callbacks);
    // From(): the given value becomes the start, the current one the end, shown at once.
    bool ResolveFrom(uint32_t index);

private:
    void StartUp(uint32_t index);
    void ResolveValues(TweenSlot& slot);
    TweenValue Read(const TweenSlot& slot) const;
    void Write(TweenSlot& slot, const TweenValue& value);
    float EaseOf(const TweenSlot& slot, float t) const;
    // Shows a slot at `position` seconds into loop `loop`.
    void Render(uint32_t index, int loop, float position);
    // Moves a sequence's timeline to `time`, playing the children and callbacks it passes.
    void RenderTimeline(uint32_t index, float time);
    // Moves a child to `time` seconds from its start in its sequence (its delay included).
    void GotoChild(uint32_t index, float time);
    // A sequence enters its next loop (`steps` loops later): rewinds or shifts its children.
    void BeginLoop(uint32_t index, int steps);
    void Rewind(uint32_t index);
    void Shift(uint32_t index, float times);
    void MarkDead(uint32_t index);
    void Finish(uint32_t index);
    void Invoke(std::function<void()>& callback);

    TweenPool& pool_;
    int silent_ = 0;  // > 0 while skipping ahead: callbacks do not run
};

}  // namespace platform
