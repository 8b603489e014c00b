#pragma once
// Routines: C++20 coroutines that wait across frames. A component starts one with
// StartRoutine(MyRoutine()); inside, co_await NextFrame{}, WaitSeconds{s}, WaitRealSeconds{s},
// WaitUntil{pred}, EndOfFrame{}, or another Routine (which then runs to its end first).
// A predicate that owns what it captures (a shared pointer, a string) is named before the
// co_await (`auto ready = [p] {...}; co_await WaitUntil{ready};`): GCC 12 destroys a lambda
// temporary inside a co_await expression twice.

#include <coroutine>
#include <functional>
#include <utility>

namespace platform {

enum class WaitKind { None, NextFrame, ScaledUntil, RealUntil, Predicate, EndOfFrame };

// What a running routine (and the routines it awaits) waits for; owned by the runner.
struct RoutineState {
    WaitKind wait = WaitKind::None;
    double until = 0;
    int frame = 0;  // the frame it suspended in: it never resumes in the same frame
    std::function<bool()> predicate;
    std::coroutine_handle<> leaf;
    bool done = false;
    bool failed = false;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        Handle parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    Handle handle() const { return h_; }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        auto& p = h_.promise();
        p.state = parent.promise().state;
        p.parent = parent;
        p.state->leaf = h_;
        return h_;
    }
    void await_resume() noexcept {}

private:
    Handle h_;
};

namespace detail {
int CurrentFrame();
double ScaledNow();
double RealNow();
inline RoutineState& StateOf(Routine::Handle h) {
    return *h.promise().state;
}
}  // namespace detail

// Resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& s = detail::StateOf(h);
        s.wait = WaitKind::NextFrame;
        s.frame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

// Resume once `seconds` of scaled time have passed.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& s = detail::StateOf(h);
        s.wait = WaitKind::ScaledUntil;
        s.until = detail::ScaledNow() + seconds;
        s.frame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

// Resume once `seconds` of real time have passed (the time scale does not matter).
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& s = detail::StateOf(h);
        s.wait = WaitKind::RealUntil;
        s.until = detail::RealNow() + seconds;
        s.frame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

// Resume on the first later frame on which the predicate holds.
struct WaitUntil {
    // Built in place from the callable, so no std::function temporary sits in the co_await
    // expression (GCC 12 may destroy such temporaries twice).
    template <class F>
    explicit WaitUntil(F&& f) : predicate(std::forward<F>(f)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        auto& s = detail::StateOf(h);
        s.wait = WaitKind::Predicate;
        s.predicate = std::move(predicate);
        s.frame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

// Resume at the end of this frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& s = detail::StateOf(h);
        s.wait = WaitKind::EndOfFrame;
        s.frame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
