#pragma once
// Writes save texts on a thread of its own, so a slow disk (a flush to a phone's flash can take
// tens of milliseconds) never holds a frame. Texts land in the order given; a text still
// waiting when a newer one for the same file comes is dropped for it, since only the newest
// matters. The outcomes are handed back to the main thread, which alone logs.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/PlayerSaveFile.h"

class SaveFileWriter {
public:
    struct Outcome {
        std::string path;
        std::string content;
        PlayerSaveFile::Written written;
    };

    SaveFileWriter() = default;
    // Lets every text given land, then stops the thread.
    ~SaveFileWriter();
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;

    // Returns at once; the thread starts with the first text.
    void Submit(std::string path, std::string content);
    // Waits until every text given so far has been written (or has failed).
    void Flush();
    // A text is waiting or being written.
    bool Busy() const;
    // The writes finished since the last call, in the order they landed.
    std::vector<Outcome> TakeOutcomes();

private:
    struct Job {
        std::string path;
        std::string content;
    };
    void Run();

    mutable std::mutex mutex;
    std::condition_variable wake;    // a job came, or the writer stops
    std::condition_variable landed;  // a job was written
    std::deque<Job> waiting;
    bool writing = false;
    bool stopping = false;
    std::vector<Outcome> outcomes;
    std::thread thread;
};
