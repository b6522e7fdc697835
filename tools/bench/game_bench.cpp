// Game-side costs that have a goal: one undo snapshot of the largest shipped level, half played,
// as a move in play takes it (what the move can change, checked against the generated puzzle's
// copy). UndoSnapshot* time a snapshot and its release together; UndoSnapshotKept* time only the
// snapshot, as a move pays it (the step then stays in the history). GridClone* time the whole
// deep copy (grid, words, pieces) that undo, restart and a changed grid's first step still make.

#include "engine/word_fill.h"
#include "modes/game_mode.h"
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

// Half of the play done: every other letter cell filled in (a Fill-in move), or every other
// piece put down on its place (a Jigsaw move).
void PlayHalf(TCrossword& grid) {
    bool fill = true;
    for (const auto& column : grid.Cells)
        for (const CellPtr& cell : column)
            if (cell->Contents == grid::Letter && (fill = !fill))
                cell->CurrentLetter = cell->CorrectLetter;
    for (size_t k = 0; k < grid.JigsawList.size(); k += 2) {
        TJigsawPiece& piece = *grid.JigsawList[k];
        piece.PreviousLocation = piece.Location;
        piece.Location = TJigsawPiece::OnGrid;
        for (int i = 0; i < grid::PieceSpan; ++i)
            for (int j = 0; j < grid::PieceSpan; ++j)
                if (CellPtr cell = piece.CellAt(i, j)) {
                    cell->JigsawX = cell->X;
                    cell->JigsawY = cell->Y;
                }
    }
    grid.UpdateProperlyPlacedWords();
}

class TBenchMode : public TPlayMode {
protected:
    std::string SaveExtension() const override { return ".bsave"; }
    std::string SaveHeader() const override { return ""; }
    std::string HelpTextKey() const override { return ""; }
};

// A mode holding the generated puzzle as its first snapshot and the grid half played.
std::unique_ptr<TBenchMode> PlayedMode(const std::string& folder, bool jigsaw) {
    auto mode = std::make_unique<TBenchMode>();
    mode->Crossword = GeneratedPuzzle(folder, jigsaw);
    mode->AddOriginalUndo();
    PlayHalf(*mode->Crossword);
    return mode;
}

void TakeSnapshots(benchmark::State& state, const TPlayMode& mode) {
    for (auto _ : state) {
        TCrosswordUndo step;
        step.SetStepFromCurrentValues(mode);
        benchmark::DoNotOptimize(step);
    }
}

void BM_UndoSnapshotFillin(benchmark::State& state) {
    TakeSnapshots(state, *PlayedMode("normal", false));
}
BENCHMARK(BM_UndoSnapshotFillin)->Unit(benchmark::kMicrosecond);

void BM_UndoSnapshotJigsaw(benchmark::State& state) {
    TakeSnapshots(state, *PlayedMode("jigsaw", true));
}
BENCHMARK(BM_UndoSnapshotJigsaw)->Unit(benchmark::kMicrosecond);

void KeepSnapshots(benchmark::State& state, TPlayMode& mode) {
    constexpr size_t Batch = 256; // steps kept before they are released, off the clock
    for (auto _ : state) {
        mode.AddUndo();
        if (mode.UndoList->size() == Batch) {
            state.PauseTiming();
            mode.ClearUndoes();
            state.ResumeTiming();
        }
    }
} // the rest is released after the timed loop

void BM_UndoSnapshotKeptFillin(benchmark::State& state) {
    KeepSnapshots(state, *PlayedMode("normal", false));
}
BENCHMARK(BM_UndoSnapshotKeptFillin)->Unit(benchmark::kMicrosecond);

void BM_UndoSnapshotKeptJigsaw(benchmark::State& state) {
    KeepSnapshots(state, *PlayedMode("jigsaw", true));
}
BENCHMARK(BM_UndoSnapshotKeptJigsaw)->Unit(benchmark::kMicrosecond);

void CloneGrids(benchmark::State& state, const TCrossword& grid) {
    for (auto _ : state) {
        CrosswordPtr copy = grid.Clone();
        benchmark::DoNotOptimize(copy);
    }
}

void BM_GridCloneFillin(benchmark::State& state) {
    CloneGrids(state, *PlayedMode("normal", false)->Crossword);
}
BENCHMARK(BM_GridCloneFillin)->Unit(benchmark::kMicrosecond);

void BM_GridCloneJigsaw(benchmark::State& state) {
    CloneGrids(state, *PlayedMode("jigsaw", true)->Crossword);
}
BENCHMARK(BM_GridCloneJigsaw)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
