#include "tools/layouts/level_maker.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/engine_state.h"
#include "engine/word_fill.h"
#include "tools/layouts/letter_runs.h"

namespace {

constexpr int kMendRounds = 400;

class Mender {
public:
    Mender(LayoutGrid& grid, const LevelRecipe& recipe, std::mt19937& random)
        : grid_(grid), recipe_(recipe), random_(random), salt_(static_cast<unsigned>(random())) {}

    void Mend() {
        for (int round = 0; round < kMendRounds; ++round)
            if (!SplitLongRun() && !CloseShortRun() && !CloseLoneCell())
                return;
    }

private:
    void Block(int x, int y) {
        grid_.Set(x, y, kBlock);
        if (recipe_.mirror)
            grid_.Set(recipe_.mirrorAxis - x, y, kBlock);
    }

    // Where a run comes in the candidate's own order of the runs that may stay long.
    unsigned LongRank(const LetterRun& run) const {
        unsigned key = static_cast<unsigned>(run.x * 17 + run.y) * 2u + (run.across ? 1u : 0u);
        return (key * 2654435761u) ^ salt_;
    }

    // Cuts the first run longer than the recipe allows into pieces of 3 to the allowed length
    // (or single cells): the cheapest set of blocks, where blocking a cell that another word
    // crosses costs more, since it cuts that word too. The few runs first in the candidate's own
    // order may keep up to longestWord letters, the others up to shortWords.
    bool SplitLongRun() {
        std::vector<LetterRun> runs = LetterRuns(grid_);
        const int shortest = std::min(recipe_.shortWords, recipe_.longestWord);
        std::vector<LetterRun> longRuns;
        for (const LetterRun& run : runs)
            if (run.length > shortest)
                longRuns.push_back(run);
        std::sort(longRuns.begin(), longRuns.end(), [&](const LetterRun& a, const LetterRun& b) {
            return LongRank(a) < LongRank(b);
        });
        for (size_t k = 0; k < longRuns.size(); ++k) {
            const LetterRun& run = longRuns[k];
            bool mayBeLong = static_cast<int>(k) < recipe_.longWords;
            int limit = mayBeLong ? recipe_.longestWord : shortest;
            if (run.length <= limit)
                continue;
            for (int p : CheapestCuts(run, limit))
                Block(run.CellX(p), run.CellY(p));
            return true;
        }
        return false;
    }

    // Cuts in the same place in parallel words two lines apart would line up into a wall of blocks
    // that splits the puzzle in two; staggering them keeps it in one piece, like brickwork.
    double Alignment(const LetterRun& run, int p) const {
        int x = run.CellX(p);
        int y = run.CellY(p);
        int dx = run.across ? 0 : 2;
        int dy = run.across ? 2 : 0;
        double cost = 0.0;
        for (int side : {-1, 1})
            if (grid_.At(x + side * dx, y + side * dy) == kBlock)
                cost += 2.5;
        return cost;
    }

    static bool AllowedPiece(int length, int limit) {
        return length <= 1 || (length >= 3 && length <= limit);
    }

    std::vector<int> CheapestCuts(const LetterRun& run, int limit) {
        const int n = run.length;
        std::uniform_real_distribution<double> noise(0.0, 1.5);
        std::vector<double> blockCost(static_cast<size_t>(n));
        std::vector<bool> crossed(static_cast<size_t>(n));
        for (int p = 0; p < n; ++p) {
            crossed[p] = RunThrough(grid_, run.CellX(p), run.CellY(p), !run.across).length >= 3;
            blockCost[p] = (crossed[p] ? 4.0 : 1.0) + noise(random_) + Alignment(run, p);
        }
        // best[i]: cheapest cuts of cells 0 .. i-1 with a block (or the run's start) before i.
        const double none = 1e18;
        std::vector<double> best(static_cast<size_t>(n + 2), none);
        std::vector<int> from(static_cast<size_t>(n + 2), -1);
        best[0] = 0.0;                 // a virtual block at position -1
        for (int b = 0; b <= n; ++b) { // b: the next block's position (n: the run's end)
            for (int a = -1; a < b; ++a) {
                double before = best[static_cast<size_t>(a + 1)];
                int piece = b - a - 1;
                if (before >= none || !AllowedPiece(piece, limit))
                    continue;
                // A single cell that no word crosses would be left alone.
                double lone = (piece == 1 && !crossed[a + 1]) ? 3.0 : 0.0;
                // Three-letter words are the crossword's filler: the fewer, the better the level.
                double shortWord = piece == 3 ? recipe_.threeLetterCost : 0.0;
                double cost = before + lone + shortWord + (b < n ? blockCost[b] : 0.0);
                if (cost < best[static_cast<size_t>(b + 1)]) {
                    best[static_cast<size_t>(b + 1)] = cost;
                    from[static_cast<size_t>(b + 1)] = a;
                }
            }
        }
        std::vector<int> cuts;
        for (int b = from[static_cast<size_t>(n + 1)]; b >= 0; b = from[static_cast<size_t>(b + 1)])
            cuts.push_back(b);
        return cuts;
    }

    // Blocks one cell of the first run of exactly two: the one that leaves less behind.
    bool CloseShortRun() {
        for (const LetterRun& run : LetterRuns(grid_)) {
            if (run.length != 2)
                continue;
            int first = RunThrough(grid_, run.CellX(0), run.CellY(0), !run.across).length;
            int second = RunThrough(grid_, run.CellX(1), run.CellY(1), !run.across).length;
            int p = first < second ? 0 : (second < first ? 1 : static_cast<int>(random_() % 2));
            Block(run.CellX(p), run.CellY(p));
            return true;
        }
        return false;
    }

    bool CloseLoneCell() {
        for (int y = 0; y < kGridSize; ++y)
            for (int x = 0; x < kGridSize; ++x)
                if (grid_.IsLetter(x, y) && RunThrough(grid_, x, y, true).length < 3 &&
                    RunThrough(grid_, x, y, false).length < 3) {
                    Block(x, y);
                    return true;
                }
        return false;
    }

    LayoutGrid& grid_;
    const LevelRecipe& recipe_;
    std::mt19937& random_;
    unsigned salt_;
};

bool IsHole(int x, int y, int px, int py) {
    return x % 2 != px && y % 2 != py;
}

// Blocks that touch no letter cell only clutter the outline.
void ClearStrayBlocks(LayoutGrid& grid) {
    LayoutGrid before = grid;
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            if (before.At(x, y) == kBlock && !before.IsLetter(x - 1, y) &&
                !before.IsLetter(x + 1, y) && !before.IsLetter(x, y - 1) &&
                !before.IsLetter(x, y + 1))
                grid.Set(x, y, kEmpty);
}

} // namespace

LayoutGrid MakeCandidate(const LevelRecipe& recipe, int px, int py, std::mt19937& random) {
    LayoutGrid grid;
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            if (recipe.shape[x][y])
                grid.Set(x, y, IsHole(x, y, px, py) ? kBlock : kLetter);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x) {
            int mx = recipe.mirrorAxis - x;
            if (recipe.mirror && mx < x)
                continue; // the mirror half follows its twin
            if (recipe.shape[x][y] && IsHole(x, y, px, py) && chance(random) < recipe.openHoles) {
                grid.Set(x, y, kLetter);
                if (recipe.mirror && LayoutGrid::Inside(mx, y) && recipe.shape[mx][y])
                    grid.Set(mx, y, kLetter);
            }
        }
    Mender(grid, recipe, random).Mend();
    if (!recipe.keepShape)
        ClearStrayBlocks(grid);
    return grid;
}

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool FillsQuickly(const LayoutGrid& grid, int calls, double slowestMs,
                  const std::string& scratchPath) {
    if (!grid.Write(scratchPath))
        return false;
    FillSettings& settings = Engine().settings;
    FillSettings saved = settings;
    settings.timeLimit = 1; // a stuck repair search gives up within a second
    settings.retryCount = 0;
    bool quick = true;
    char board[kFillBufferSize];
    for (int call = 0; call < calls && quick; ++call) {
        double start = CpuMilliseconds();
        quick = GenerateFill(scratchPath.c_str(), board, 1) == 1 &&
                std::memchr(board, '?', sizeof board) == nullptr &&
                CpuMilliseconds() - start <= slowestMs;
    }
    settings = saved;
    return quick;
}
