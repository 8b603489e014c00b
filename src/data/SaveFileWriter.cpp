/*
 * Hands save texts to one thread, started by the first Submit, which writes them in turn and
 * collects the outcomes for TakeOutcomes. One mutex guards the queue, the flags and the outcomes;
 * it is released during the disk write, so a slow write does not block Submit.
 */
#include "data/SaveFileWriter.h"

SaveFileWriter::~SaveFileWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

void SaveFileWriter::Submit(std::string path, std::string content) {
    {
        std::lock_guard lock(mutex);
        // Only the last entry is replaced, which keeps the order between paths: A, B, A stays
        // three jobs, while A, A becomes one with the newer text.
        if (!waiting.empty() && waiting.back().path == path)
            waiting.back().content = std::move(content);
        else
            waiting.push_back({std::move(path), std::move(content)});
        if (!thread.joinable()) thread = std::thread([this] { Run(); });
    }
    wake.notify_one();
}

void SaveFileWriter::Flush() {
    std::unique_lock lock(mutex);
    landed.wait(lock, [this] { return waiting.empty() && !writing; });
}

bool SaveFileWriter::Busy() const {
    std::lock_guard lock(mutex);
    return !waiting.empty() || writing;
}

std::vector<SaveFileWriter::Outcome> SaveFileWriter::TakeOutcomes() {
    std::lock_guard lock(mutex);
    std::vector<Outcome> taken;
    taken.swap(outcomes);
    return taken;
}

void SaveFileWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !waiting.empty(); });
        // Stopping still writes what was given: it is the player's latest progress.
        if (waiting.empty()) return;
        Job job = std::move(waiting.front());
        waiting.pop_front();
        // Set before unlocking: the queue may already be empty, and without the flag Flush would
        // return in mid-write.
        writing = true;
        lock.unlock();
        PlayerSaveFile::Written written = PlayerSaveFile::WriteText(job.path, job.content);
        lock.lock();
        writing = false;
        outcomes.push_back({std::move(job.path), std::move(job.content), std::move(written)});
        landed.notify_all();
    }
}
