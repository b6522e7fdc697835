// Google Benchmark timings of the word-fill engine: loading the shipped words.txt and filling
// a few of the test layouts with it.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/dictionary.h"
#include "engine/word_fill.h"

namespace {

// LM_FILL_REPO_DIR has to be defined when this is compiled; every path below is built on it, so
// the files are found whatever the working folder.
const std::string kRepo = LM_FILL_REPO_DIR;
const std::string kWords = kRepo + "/data/resources/words.txt";

void BM_LoadWordList(benchmark::State& state) {
    // The whole list is loaded again on each timed iteration and freed only once, after the loop.
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadWordList(kWords.c_str()));
    }
    FreeWordList();
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

void BM_GenerateFill(benchmark::State& state, const char* layout) {
    // Loading happens before the timed loop, so only the fills are measured.
    LoadWordList(kWords.c_str());
    std::string path = kRepo + "/tests/layouts/" + layout;
    char board[kFillBufferSize];
    int failed = 0;
    for (auto _ : state) {
        // A failed fill does not stop the run: failures are summed and reported in the "failed"
        // counter beside the times.
        failed += GenerateFill(path.c_str(), board, 1) ? 0 : 1;
    }
    state.counters["failed"] = failed;
    FreeWordList();
}
BENCHMARK_CAPTURE(BM_GenerateFill, open_frame, "02-open-frame.layout")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateFill, diamond, "05-diamond.layout")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateFill, dense_grid, "09-dense-grid.layout")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
