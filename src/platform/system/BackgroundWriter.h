#pragma once
// Writes whole files on a thread of its own, so a slow disk (a flush to a phone's flash can take
// tens of milliseconds, far more on a busy card) never holds a frame. Texts land in the order
// given; a text still waiting when a newer one for the same file comes is dropped for it, since
// only the newest matters. What each write gave is handed back to the owner's thread, which
// alone logs: the write function itself must not log or touch the engine.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

template <class Result>
class BackgroundWriter {
public:
    using WriteFunction = std::function<Result(const std::string& path, const std::string& text)>;
    struct Outcome {
        std::string path;
        std::string text;
        Result result;
    };

    explicit BackgroundWriter(WriteFunction write) : write_(std::move(write)) {}
    // Lets every text given land, then stops the thread.
    ~BackgroundWriter() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Returns at once; the thread starts with the first text.
    void Submit(std::string path, std::string text) {
        {
            std::lock_guard lock(mutex_);
            if (!waiting_.empty() && waiting_.back().path == path)
                waiting_.back().text = std::move(text);
            else
                waiting_.push_back({std::move(path), std::move(text)});
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }
    // Waits until every text given so far has been written (or has failed).
    void Flush() {
        std::unique_lock lock(mutex_);
        landed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    }
    // A text is waiting or being written.
    bool Busy() const {
        std::lock_guard lock(mutex_);
        return !waiting_.empty() || writing_;
    }
    // The writes finished since the last call, in the order they landed.
    std::vector<Outcome> TakeOutcomes() {
        std::lock_guard lock(mutex_);
        std::vector<Outcome> taken;
        taken.swap(outcomes_);
        return taken;
    }

private:
    struct Job {
        std::string path;
        std::string text;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            // Stopping still writes what was given: it is the latest of what is kept.
            if (waiting_.empty()) return;
            Job job = std::move(waiting_.front());
            waiting_.pop_front();
            writing_ = true;
            lock.unlock();
            Result result = write_(job.path, job.text);
            lock.lock();
            writing_ = false;
            outcomes_.push_back({std::move(job.path), std::move(job.text), std::move(result)});
            landed_.notify_all();
        }
    }

    WriteFunction write_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;    // a job came, or the writer stops
    std::condition_variable landed_;  // a job was written
    std::deque<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<Outcome> outcomes_;
    std::thread thread_;
};

}  // namespace platform
