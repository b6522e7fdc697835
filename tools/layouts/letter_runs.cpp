/*
 * Finds and measures runs of letter cells. RunThrough walks back from a cell to the first letter
 * cell of its run, then counts forward with the run's own cell accessors. LetterRuns and
 * WordLengths build on it. LettersConnected flood-fills the letter cells instead. Each walk stops
 * at the first cell where IsLetter is false.
 */
#include "tools/layouts/letter_runs.h"

#include <utility>

LetterRun RunThrough(const LayoutGrid& grid, int x, int y, bool across) {
    LetterRun run{x, y, across, 0};
    if (!grid.IsLetter(x, y))
        return run;
    int dx = across ? 1 : 0;
    int dy = across ? 0 : 1;
    // Walk back first, so the length counted below always starts at the run's true first cell.
    while (grid.IsLetter(run.x - dx, run.y - dy)) {
        run.x -= dx;
        run.y -= dy;
    }
    while (grid.IsLetter(run.CellX(run.length), run.CellY(run.length)))
        ++run.length;
    return run;
}

std::vector<LetterRun> LetterRuns(const LayoutGrid& grid) {
    std::vector<LetterRun> runs;
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            for (bool across : {true, false}) {
                LetterRun run = RunThrough(grid, x, y, across);
                // A run is met once from each of its cells; it is kept only at its first cell, so
                // it is listed once. For example, across cells (2,5) to (5,5) are kept only at x =
                // 2.
                if (run.length > 0 && run.x == x && run.y == y)
                    runs.push_back(run);
            }
    return runs;
}

std::vector<int> WordLengths(const LayoutGrid& grid) {
    std::vector<int> lengths;
    for (const LetterRun& run : LetterRuns(grid))
        if (run.length >= kShortestWord)
            lengths.push_back(run.length);
    return lengths;
}

bool LettersConnected(const LayoutGrid& grid) {
    bool seen[kGridSize][kGridSize] = {};
    std::vector<std::pair<int, int>> todo;
    int letters = grid.Count(kLetter);
    // Stops after the first letter cell in reading order; with no letter cells, reached 0 equals
    // letters 0 and the result is true.
    for (int y = 0; y < kGridSize && todo.empty(); ++y)
        for (int x = 0; x < kGridSize && todo.empty(); ++x)
            if (grid.IsLetter(x, y)) {
                todo.emplace_back(x, y);
                seen[x][y] = true;
            }
    int reached = 0;
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        ++reached;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            int nx = x + step[0];
            int ny = y + step[1];
            if (grid.IsLetter(nx, ny) && !seen[nx][ny]) {
                seen[nx][ny] = true;
                todo.emplace_back(nx, ny);
            }
        }
    }
    // Fewer cells reached than counted means a second group of letter cells.
    return reached == letters;
}
