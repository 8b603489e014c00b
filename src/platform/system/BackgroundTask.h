#pragma once
// Work too slow for one frame (reading a large answer), run on a thread of its own while the
// main thread goes on and polls for the result, frame after frame.
//
// The work gets its input by value and touches nothing else: no log, no preference, no engine
// object (none of them is safe off the main thread). A task dropped before its work ends
// leaves the thread to finish on its own and throws the result away, so no owner ever waits.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace platform {

template <class T>
class BackgroundTask {
public:
    BackgroundTask() = default;
    // Starts `work` on a new thread, or runs it now when `inBackground` is false (work known
    // to be quick is not worth a thread).
    explicit BackgroundTask(std::function<T()> work, bool inBackground = true)
        : state_(std::make_shared<State>()) {
        if (!inBackground) {
            Run(*state_, work);
            return;
        }
        std::thread([state = state_, work = std::move(work)] { Run(*state, work); }).detach();
    }

    bool Started() const { return state_ != nullptr; }
    bool Ready() const { return state_ && state_->done.load(std::memory_order_acquire); }
    // The result once ready (nothing before, or when the work threw); the task is spent then.
    std::optional<T> Take() {
        if (!Ready()) return std::nullopt;
        std::optional<T> result = std::move(state_->result);
        state_.reset();
        return result;
    }

private:
    struct State {
        std::atomic<bool> done{false};
        std::optional<T> result;
    };

    static void Run(State& state, const std::function<T()>& work) {
        try {
            state.result.emplace(work());
        } catch (const std::exception&) {
            // Out of memory on a huge input: the task ends without a result.
        }
        state.done.store(true, std::memory_order_release);
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
