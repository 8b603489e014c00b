/*
 * Starts component-owned coroutines, resumes them when their waits are over and removes them when
 * they end. The Component methods check the owner and forward to the runner, which keeps one heap
 * Entry per routine. Start runs it at once, and Step, called in two engine phases, later goes
 * through Resume. Kill only marks an entry dead; Sweep frees the marked ones once stepping_ is
 * back at 0, because a running routine may start or stop others, or itself, while entries_ is
 * being walked.
 */
#include "platform/routine/RoutineRunner.h"

#include <algorithm>

#include "platform/system/Log.h"
#include "platform/time/Time.h"

namespace platform {

namespace detail {
int CurrentFrame() {
    return Time::frameCount();
}
double ScaledNow() {
    return Time::timeAsDouble();
}
double RealNow() {
    return Time::realtimeAsDouble();
}
}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // A finished child passes control straight to the routine awaiting it, which becomes the leaf
    // again. A failed one skips its parents: done is set and control returns to Resume, which
    // kills the whole entry.
    if (p.parent && !p.state->failed) {
        p.state->leaf = p.parent;
        return p.parent;
    }
    p.state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // Game code throws nothing; a routine that does is ended, with a line in the log.
    if (state) state->failed = true;
    Log::Error("[Routine] A routine ended with an exception");
}

RoutineRunner::RoutineRunner(Engine& engine) {
    engine.AddStep(Phase::Routines, [this] { Step(false); });
    engine.AddStep(Phase::EndOfFrame, [this] { Step(true); });
}

RoutineRunner::~RoutineRunner() = default;

RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) {
        Log::Warning(fmt::format("[Routine] Cannot start a routine on the inactive object '{}'",
                                 owner_ ? owner_->name : std::string("?")));
        return 0;
    }
    return Engine::Current().GetService<RoutineRunner>().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (routineCount_ > 0) Engine::Current().GetService<RoutineRunner>().Stop(this, id);
}

void Component::StopAllRoutines() {
    if (routineCount_ > 0) Engine::Current().GetService<RoutineRunner>().StopAll(this);
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.id = nextId_++;
    e.owner = owner;
    e.ownerRef = owner;
    e.root = std::move(routine);
    // The promise points into the Entry; that address survives growth of entries_ because the
    // vector holds unique_ptrs.
    e.root.handle().promise().state = &e.state;
    e.state.leaf = e.root.handle();
    ++owner->routineCount_;
    entries_.push_back(std::move(entry));
    // A routine runs at once up to its first wait.
    RoutineId id = e.id;
    // A raised stepping_ keeps nested calls from sweeping e away while its coroutine runs. The id
    // is copied first because the Sweep below frees e if the routine has already ended.
    ++stepping_;
    Resume(e);
    --stepping_;
    if (stepping_ == 0) Sweep();
    return id;
}

void RoutineRunner::Resume(Entry& e) {
    e.running = true;
    // Cleared before the resume, since the coroutine records its next wait while it runs; clearing
    // afterwards would erase it.
    e.state.wait = WaitKind::None;
    e.state.predicate = nullptr;
    e.state.leaf.resume();
    e.running = false;
    if (e.state.done || e.state.failed) Kill(e);
}

void RoutineRunner::Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    needsSweep_ = true;
    // The dead check above makes repeated kills lower the count once. An owner that is gone has no
    // count to lower.
    if (Component* c = e.ownerRef.Get()) --c->routineCount_;
}

void RoutineRunner::Stop(Component* owner, RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id && e->owner == owner) Kill(*e);
    if (stepping_ == 0) Sweep();
}

void RoutineRunner::StopAll(Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner && !e->dead) Kill(*e);
    if (stepping_ == 0) Sweep();
}

size_t RoutineRunner::runningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead; }));
}

void RoutineRunner::Step(bool endOfFrame) {
    ++stepping_;
    const int frame = Time::frameCount();
    const double eps = 1e-6;
    // Routines started during the loop land past n. Start has already run them to their first
    // wait, so they are left for a later step.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead) continue;
        Component* owner = e.ownerRef.Get();
        if (!owner || owner->IsDestroying() || !owner->gameObject()->activeInHierarchy()) {
            Kill(e);
            continue;
        }
        RoutineState& s = e.state;
        bool ready = false;
        if (endOfFrame) {
            ready = s.wait == WaitKind::EndOfFrame;
        } else if (s.frame < frame) {
            // Waits stamped with the current frame do not get here, so NextFrame cannot be met in
            // the frame that set it.
            switch (s.wait) {
                case WaitKind::NextFrame:
                    ready = true;
                    break;
                case WaitKind::ScaledUntil:
                    // The tolerance absorbs rounding: with until at 2.0, a time of 1.9999995
                    // already counts as reached.
                    ready = Time::timeAsDouble() + eps >= s.until;
                    break;
                case WaitKind::RealUntil:
                    ready = Time::realtimeAsDouble() + eps >= s.until;
                    break;
                case WaitKind::Predicate:
                    ready = !s.predicate || s.predicate();
                    break;
                default:
                    break;
            }
        }
        // The predicate may have stopped this very routine, so dead is tested again.
        if (ready && !e.dead) Resume(e);
    }
    --stepping_;
    if (stepping_ == 0) Sweep();
}

void RoutineRunner::Sweep() {
    if (!needsSweep_) return;
    // Reset before any frame is destroyed, so a Kill made during that destruction asks for another
    // sweep instead of being lost.
    needsSweep_ = false;
    // Move the dead out first: destroying a coroutine frame may run code that starts routines.
    std::vector<std::unique_ptr<Entry>> dead;
    auto mid =
        std::stable_partition(entries_.begin(), entries_.end(), [](auto& e) { return !e->dead; });
    for (auto it = mid; it != entries_.end(); ++it)
        dead.push_back(std::move(*it));
    entries_.erase(mid, entries_.end());
    dead.clear();
}

}  // namespace platform
