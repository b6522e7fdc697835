#include "puzzle/generation_job.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {
// Every job alive, so the program can stop them all before it ends; and the abandoned ones that
// nobody else holds any more. Both are used from the game thread only; the lock keeps a test's
// second thread honest.
std::mutex RegistryLock;
// Set once StopAll has run: the program is ending and the lists below may already be gone when
// a job held by some other static is destroyed, so they are no longer touched.
std::atomic<bool> ProgramEnding{false};
std::vector<TGenerationJob*>& LiveJobs() {
    static std::vector<TGenerationJob*> jobs;
    return jobs;
}
std::vector<GenerationJobPtr>& AbandonedJobs() {
    static std::vector<GenerationJobPtr> jobs;
    return jobs;
}
} // namespace

TGenerationJob::TGenerationJob(Work work) : work_(std::move(work)) {
    {
        std::lock_guard lock(RegistryLock);
        LiveJobs().push_back(this);
        AbandonedJobs();
    }
    // Any way out of the program (a fatal error report too) stops the workers before the lists
    // above, or what the workers read, are torn down: registered after the lists exist, this
    // runs before they are destroyed.
    static const bool stopAtExit = std::atexit([] { StopAll(); }) == 0;
    (void)stopAtExit;
    worker_ = std::thread([this] { Run(); });
}

TGenerationJob::~TGenerationJob() {
    Cancel();
    Join();
    if (ProgramEnding.load()) {
        return;
    }
    std::lock_guard lock(RegistryLock);
    auto& jobs = LiveJobs();
    jobs.erase(std::remove(jobs.begin(), jobs.end(), this), jobs.end());
}

void TGenerationJob::Run() {
    int result = NoResult;
    if (!Cancelled() && work_) {
        try {
            result = work_(cancel_);
        } catch (...) {
            // Out of memory or a fault in the work: the puzzle is simply not built.
            result = NoResult;
        }
    }
    result_ = result;
    finished_.store(true, std::memory_order_release);
}

void TGenerationJob::Join() {
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) {
        worker_.join();
    }
}

int TGenerationJob::Wait() {
    Join();
    return result_;
}

void TGenerationJob::Abandon(std::shared_ptr<TGenerationJob> job) {
    if (!job) {
        return;
    }
    job->Cancel();
    if (ProgramEnding.load()) {
        return; // dropping it joins it
    }
    std::vector<GenerationJobPtr> ended;
    {
        std::lock_guard lock(RegistryLock);
        auto& jobs = AbandonedJobs();
        // Ended ones are joined outside the lock (their destructors take it).
        auto still = std::partition(jobs.begin(), jobs.end(),
                                    [](const GenerationJobPtr& j) { return !j->Finished(); });
        ended.assign(std::make_move_iterator(still), std::make_move_iterator(jobs.end()));
        jobs.erase(still, jobs.end());
        jobs.push_back(std::move(job));
    }
}

void TGenerationJob::StopAll() {
    std::vector<GenerationJobPtr> abandoned;
    std::vector<TGenerationJob*> live;
    {
        std::lock_guard lock(RegistryLock);
        if (ProgramEnding.exchange(true)) {
            return; // stopped already (the exit path, then the exit handler)
        }
        abandoned.swap(AbandonedJobs());
        live.swap(LiveJobs());
    }
    for (TGenerationJob* job : live) {
        job->Cancel();
    }
    for (TGenerationJob* job : live) {
        job->Join();
    }
}
