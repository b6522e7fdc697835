// Game-side costs that have a goal: one undo snapshot (a deep copy of the whole grid) of the
// largest shipped level, with its words and, for Jigsaw, its pieces. UndoSnapshot* time a copy
// and its release together; UndoSnapshotKept* time only the copy, as a move in play pays it (the
// step then stays in the history).

#include "engine/word_fill.h"
#include "puzzle/crossword.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
const std::string RepoDir = LM_BENCH_REPO_DIR;

std::string LevelPath(const std::string& folder) {
    const std::string shipped = RepoDir + "/layouts/" + folder + "/100.layout";
    if (std::filesystem::exists(shipped)) {
        return shipped;
    }
    return RepoDir + "/tests/layouts/09-dense-grid.layout"; // before the levels exist
}

CrosswordPtr GeneratedPuzzle(const std::string& folder, bool jigsaw) {
    static bool wordsLoaded = false;
    if (!wordsLoaded) {
        LoadWordList((RepoDir + "/data/resources/words.txt").c_str());
        wordsLoaded = true;
    }
    auto grid = std::make_shared<TCrossword>();
    grid->Init();
    const std::string path = LevelPath(folder);
    grid->LoadLayout(path);
    grid->UpdateDrawWall();
    grid->GeneratePuzzle(path);
    if (jigsaw) {
        grid->GenerateJigsaw();
    }
    return grid;
}

void BM_UndoSnapshotFillin(benchmark::State& state) {
    CrosswordPtr grid = GeneratedPuzzle("normal", false);
    for (auto _ : state) {
        CrosswordPtr copy = grid->Clone();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_UndoSnapshotFillin)->Unit(benchmark::kMicrosecond);

void BM_UndoSnapshotJigsaw(benchmark::State& state) {
    CrosswordPtr grid = GeneratedPuzzle("jigsaw", true);
    for (auto _ : state) {
        CrosswordPtr copy = grid->Clone();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_UndoSnapshotJigsaw)->Unit(benchmark::kMicrosecond);

void KeepSnapshots(benchmark::State& state, const CrosswordPtr& grid) {
    constexpr size_t Batch = 256; // copies kept before they are released, off the clock
    std::vector<CrosswordPtr> history;
    history.reserve(Batch);
    for (auto _ : state) {
        history.push_back(grid->Clone());
        if (history.size() == Batch) {
            state.PauseTiming();
            history.clear();
            state.ResumeTiming();
        }
    }
} // the rest is released after the timed loop

void BM_UndoSnapshotKeptFillin(benchmark::State& state) {
    KeepSnapshots(state, GeneratedPuzzle("normal", false));
}
BENCHMARK(BM_UndoSnapshotKeptFillin)->Unit(benchmark::kMicrosecond);

void BM_UndoSnapshotKeptJigsaw(benchmark::State& state) {
    KeepSnapshots(state, GeneratedPuzzle("jigsaw", true));
}
BENCHMARK(BM_UndoSnapshotKeptJigsaw)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
