// Game-side costs that have a goal: one undo snapshot (a deep copy of the whole grid) of the
// largest shipped level, with its words and, for Jigsaw, its pieces.

#include "engine/word_fill.h"
#include "puzzle/crossword.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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
} // namespace

BENCHMARK_MAIN();
