#pragma once
// Work that builds a puzzle away from the game thread, so the loop keeps drawing the "generating"
// overlay and handling the window while the word-fill engine searches. The work gets a stop flag
// it must watch; the game thread polls for the end, waits for it, or walks away from it.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class TGenerationJob {
public:
    // Runs on the worker thread. It may only touch what it owns (its own grid and generator):
    // never the objects the game thread draws or the game's globals.
    using Work = std::function<int(const std::atomic<bool>& cancel)>;
    // The result of work that threw or was cancelled before it began.
    static constexpr int NoResult = 2;

    explicit TGenerationJob(Work work); // starts the worker at once
    ~TGenerationJob();                  // cancels and waits
    TGenerationJob(const TGenerationJob&) = delete;
    TGenerationJob& operator=(const TGenerationJob&) = delete;

    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Blocks until the work has returned; its result.
    int Wait();
    void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
    bool Cancelled() const { return cancel_.load(std::memory_order_relaxed); }

    // Cancels the job and lets it end on its own, without the game thread waiting for it. It is
    // joined later, by the next Abandon, or by StopAll.
    static void Abandon(std::shared_ptr<TGenerationJob> job);
    // Cancels every job still alive and waits for each: called before the program ends, before
    // the dictionary the workers read is freed.
    static void StopAll();

private:
    void Run();
    void Join();

    Work work_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    int result_ = NoResult;
    std::thread worker_;
};

using GenerationJobPtr = std::shared_ptr<TGenerationJob>;
