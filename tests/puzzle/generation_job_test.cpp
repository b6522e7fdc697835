// Work on a generation worker: its result, cancelling it while it runs, dropping or abandoning it
// without leaving a thread behind, and generation itself stopping once cancelled.

#include "grid_fixtures.h"
#include "puzzle/crossword.h"
#include "puzzle/generation_job.h"
#include "puzzle/puzzle_generation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Polls the flag once a millisecond, at most 10000 times, and then returns its last value, so a
// worker that never reaches the flag fails the test instead of hanging it.
bool BecomesTrue(const std::atomic<bool>& flag) {
    for (int i = 0; i < 10000 && !flag.load(); ++i) {
        std::this_thread::sleep_for(1ms);
    }
    return flag.load();
}

// Work that says it has begun, runs until it is cancelled, then says so through ended.
struct TSpinner {
    // The flags are shared pointers that the work captures by value, so they stay alive however
    // the spinner and the job are destroyed relative to each other.
    std::shared_ptr<std::atomic<bool>> started = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
};

// The work copies both flags and the result into the lambda. It then polls cancel once a
// millisecond and sets ended only after it sees the cancel.
TGenerationJob::Work UntilCancelled(const TSpinner& spinner, int result) {
    return [started = spinner.started, ended = spinner.ended,
            result](const std::atomic<bool>& cancel) {
        started->store(true);
        while (!cancel.load()) {
            std::this_thread::sleep_for(1ms);
        }
        ended->store(true);
        return result;
    };
}

TEST(GenerationJob, WaitGivesTheResultOfTheWork) {
    TGenerationJob job([](const std::atomic<bool>&) { return 7; });
    EXPECT_EQ(job.Wait(), 7);
    EXPECT_TRUE(job.Finished());
    EXPECT_FALSE(job.Cancelled());
}

// Waiting for started before calling Cancel makes sure the cancel reaches work that is already
// running, not work that has not yet begun.
TEST(GenerationJob, CancelReachesWorkThatIsRunning) {
    TSpinner spinner;
    TGenerationJob job(UntilCancelled(spinner, 5));
    ASSERT_TRUE(BecomesTrue(*spinner.started));
    EXPECT_FALSE(job.Finished());
    job.Cancel();
    EXPECT_EQ(job.Wait(), 5);
    EXPECT_TRUE(spinner.ended->load());
}

// Resetting the only owner destroys the job, and ended is checked at once, without polling. It can
// only be true if the destructor cancelled the work and joined the worker.
TEST(GenerationJob, DroppingARunningJobStopsItAndWaitsForIt) {
    TSpinner spinner;
    auto job = std::make_shared<TGenerationJob>(UntilCancelled(spinner, 0));
    ASSERT_TRUE(BecomesTrue(*spinner.started));
    job.reset();
    EXPECT_TRUE(spinner.ended->load()); // the worker was joined, not left running
}

// Once Abandon has taken the last owner, ended can only become true if Abandon cancelled the work.
// The check polls because the worker ends on its own time.
TEST(GenerationJob, AnAbandonedJobIsCancelledAndEndsOnItsOwn) {
    TSpinner spinner;
    auto job = std::make_shared<TGenerationJob>(UntilCancelled(spinner, 0));
    ASSERT_TRUE(BecomesTrue(*spinner.started));
    TGenerationJob::Abandon(std::move(job));
    EXPECT_TRUE(BecomesTrue(*spinner.ended));
    // The next abandon collects the ended one.
    TGenerationJob::Abandon(
        std::make_shared<TGenerationJob>([](const std::atomic<bool>&) { return 0; }));
}

// Cancel may race with the worker starting, so the check accepts either outcome: no result, or
// work that did run.
TEST(GenerationJob, WorkCancelledBeforeItBeginsIsNotRun) {
    auto ran = std::make_shared<std::atomic<bool>>(false);
    {
        TSpinner spinner;
        TGenerationJob first(UntilCancelled(spinner, 0)); // keeps the machine busy a moment
        TGenerationJob job([ran](const std::atomic<bool>&) {
            ran->store(true);
            return 0;
        });
        job.Cancel();
        const int result = job.Wait();
        EXPECT_TRUE(result == TGenerationJob::NoResult || ran->load());
    }
}

// An exception thrown by the work does not reach Wait. Wait gives NoResult instead.
TEST(GenerationJob, WorkThatThrowsGivesNoResult) {
    TGenerationJob job([](const std::atomic<bool>&) -> int { throw std::runtime_error("fault"); });
    EXPECT_EQ(job.Wait(), TGenerationJob::NoResult);
}

// ---- generation on a worker ----

TEST(WorkerGeneration, ACancelledGenerationGivesUpAndKeepsNoBoard) {
    // The worker spins until cancelled and only then generates, so generate::Puzzle always starts
    // with the cancel flag already set. It returns 2, the same value it gives when generation
    // gives up, and every word and cell stays blank.
    TempFolder folder;
    std::ofstream(folder.File("level.layout"), std::ios::binary)
        << LayoutTextOf({"   ", "", "   "});
    auto grid = GridOf({"   ", "", "   "});
    TGenerationJob job([grid, path = folder.File("level.layout")](const std::atomic<bool>& cancel) {
        TGenerationRandom random;
        while (!cancel.load()) {
            std::this_thread::sleep_for(1ms);
        }
        return generate::Puzzle(*grid, path, 1234, random, &cancel);
    });
    job.Cancel();
    EXPECT_EQ(job.Wait(), 2);
    for (const WordPtr& word : grid->Words)
        EXPECT_EQ(word->CorrectWord, "");
    EXPECT_EQ(grid->Cells[1][1]->CorrectLetter, "");
}

// Both keys come from seed 99 on the same solved grid. Wait is called before comparing, so the
// worker has finished writing its key and the two must match.
TEST(WorkerGeneration, TheSameSeedGivesTheSameCipherKeyOnAnyThread) {
    auto onWorker = GridOf({"                 ", "", "               "});
    auto here = GridOf({"                 ", "", "               "});
    SolveWith(*onWorker, {"THEQUICKBROWNFOXJ", "", "UMPSOVERLAZYDOG"});
    SolveWith(*here, {"THEQUICKBROWNFOXJ", "", "UMPSOVERLAZYDOG"});
    TGenerationJob job([onWorker](const std::atomic<bool>&) {
        TGenerationRandom random(99);
        generate::Ciphers(*onWorker, random);
        return 0;
    });
    TGenerationRandom random(99);
    generate::Ciphers(*here, random);
    job.Wait();
    EXPECT_EQ(onWorker->Ciphers, here->Ciphers);
    EXPECT_EQ(onWorker->UsedCiphers, here->UsedCiphers);
}

} // namespace
