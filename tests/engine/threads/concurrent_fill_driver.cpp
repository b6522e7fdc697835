// Fills layouts on several threads at once with one shared dictionary, for the ThreadSanitizer
// run of tsan_fill.sh: any data race between the fills makes the sanitizer fail the run.
//
//   concurrent_fill_driver WORDS LAYOUT...
//
// Each thread fills every layout a few times, starting at its own layout so the threads work on
// different boards at the same moment; one layout holds a complete word the word list lacks, so
// fills add words to the dictionary while others read it. A last thread is cancelled while it
// runs. Exit status 0 when every uncancelled fill gave a full board.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/board_filler.h"
#include "engine/diagnostics.h"
#include "engine/word_fill.h"

namespace {

constexpr int kThreads = 3;
constexpr int kRounds = 2;

std::atomic<int> g_failures{0};

void FillAll(const std::vector<std::string>& layouts, int first) {
    char board[kFillBufferSize];
    for (int round = 0; round < kRounds; ++round) {
        for (size_t i = 0; i < layouts.size(); ++i) {
            const std::string& layout = layouts[(first + i) % layouts.size()];
            FillStats stats;
            bool filled =
                GenerateFill(layout.c_str(), board, 7, nullptr, &stats) == 1 &&
                std::memchr(board, '?', static_cast<size_t>(stats.width * stats.height)) == nullptr;
            if (!filled) {
                std::fprintf(stderr, "not filled: %s\n", layout.c_str());
                ++g_failures;
            }
        }
    }
}

void FillUntilCancelled(const std::string& layout, const std::atomic<bool>& cancel) {
    char board[kFillBufferSize];
    while (!cancel.load()) {
        GenerateFill(layout.c_str(), board, 0, &cancel);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: concurrent_fill_driver WORDS LAYOUT...\n", stderr);
        return 2;
    }
    SetFillDiagnostics(false);
    if (!LoadWordList(argv[1])) {
        return 2;
    }
    std::vector<std::string> layouts(argv + 2, argv + argc);
    std::atomic<bool> cancel{false};
    std::thread cancelled(FillUntilCancelled, layouts.back(), std::cref(cancel));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(FillAll, std::cref(layouts), t);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    cancel = true;
    cancelled.join();
    FreeWordList();
    std::printf("threads %d layouts %zu failures %d\n", kThreads, layouts.size(),
                g_failures.load());
    return g_failures.load() == 0 ? 0 : 1;
}
